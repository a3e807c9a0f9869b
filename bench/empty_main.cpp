// The least a program can do, built exactly like fcs: the floor its footprint is measured from.
// SPDX-License-Identifier: MIT
int main() { return 0; }
