# Throughput against input size for fcs_compute and its peers; run by throughput.sh with
# `data` (a folder of ROUTINE.dat files of size and MB/s) and `output` (the SVG) set.
# SPDX-License-Identifier: MIT
set terminal svg size 800,500 dynamic noenhanced font "sans,13" background rgb "white"
set output output
set title "CRC-32 throughput by input size"
set xlabel "input size (bytes)"
set ylabel "MB/s"
set logscale xy
set xrange [14:90000]
set yrange [50:8000]
set xtics ("18" 18, "64" 64, "256" 256, "1518" 1518, "4 Ki" 4096, "16 Ki" 16384, "64 Ki" 65536)
set ytics ("100" 100, "200" 200, "500" 500, "1000" 1000, "2000" 2000, "5000" 5000)
set grid xtics ytics
set key top left reverse Left
set style data linespoints
plot data."/fcs_compute.dat" title "fcs_compute (64 B table)" lw 3 pt 7, \
     data."/nibble_conventional.dat" title "nibble_conventional (64 B)" lw 2 pt 5, \
     data."/bytewise_256.dat" title "bytewise_256 (1 KiB)" lw 2 pt 9, \
     data."/bitwise.dat" title "bitwise (no table)" lw 2 pt 11, \
     data."/zlib_crc32.dat" title "zlib_crc32 (larger tables)" lw 2 pt 13
