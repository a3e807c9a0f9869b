	.text
	.file	"fcs_crc_avx2.cpp"
	.section	.rodata.cst4,"aM",@progbits,4
	.p2align	2                               # -- Begin function fcs_update_avx2
.LCPI0_0:
	.long	4026531840                      # 0xf0000000
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI0_1:
	.quad	64424509455                     # 0xf0000000f
.LCPI0_2:
	.quad	1030792151280                   # 0xf0000000f0
.LCPI0_6:
	.quad	64                              # 0x40
.LCPI0_29:
	.quad	32                              # 0x20
.LCPI0_38:
	.quad	16                              # 0x10
.LCPI0_56:
	.quad	1085102592571150095             # 0xf0f0f0f0f0f0f0f
	.section	.rodata.cst32,"aM",@progbits,32
	.p2align	5
.LCPI0_3:
	.quad	0                               # 0x0
	.quad	1                               # 0x1
	.quad	2                               # 0x2
	.quad	3                               # 0x3
.LCPI0_4:
	.quad	1                               # 0x1
	.quad	2                               # 0x2
	.quad	3                               # 0x3
	.quad	4                               # 0x4
.LCPI0_5:
	.quad	0                               # 0x0
	.quad	64                              # 0x40
	.quad	128                             # 0x80
	.quad	192                             # 0xc0
.LCPI0_7:
	.quad	4                               # 0x4
	.quad	5                               # 0x5
	.quad	6                               # 0x6
	.quad	7                               # 0x7
.LCPI0_8:
	.quad	5                               # 0x5
	.quad	6                               # 0x6
	.quad	7                               # 0x7
	.quad	8                               # 0x8
.LCPI0_9:
	.quad	256                             # 0x100
	.quad	320                             # 0x140
	.quad	384                             # 0x180
	.quad	448                             # 0x1c0
.LCPI0_10:
	.quad	8                               # 0x8
	.quad	9                               # 0x9
	.quad	10                              # 0xa
	.quad	11                              # 0xb
.LCPI0_11:
	.quad	9                               # 0x9
	.quad	10                              # 0xa
	.quad	11                              # 0xb
	.quad	12                              # 0xc
.LCPI0_12:
	.quad	512                             # 0x200
	.quad	576                             # 0x240
	.quad	640                             # 0x280
	.quad	704                             # 0x2c0
.LCPI0_13:
	.quad	12                              # 0xc
	.quad	13                              # 0xd
	.quad	14                              # 0xe
	.quad	15                              # 0xf
.LCPI0_14:
	.quad	13                              # 0xd
	.quad	14                              # 0xe
	.quad	15                              # 0xf
	.quad	16                              # 0x10
.LCPI0_15:
	.quad	768                             # 0x300
	.quad	832                             # 0x340
	.quad	896                             # 0x380
	.quad	960                             # 0x3c0
.LCPI0_16:
	.quad	16                              # 0x10
	.quad	17                              # 0x11
	.quad	18                              # 0x12
	.quad	19                              # 0x13
.LCPI0_17:
	.quad	17                              # 0x11
	.quad	18                              # 0x12
	.quad	19                              # 0x13
	.quad	20                              # 0x14
.LCPI0_18:
	.quad	1024                            # 0x400
	.quad	1088                            # 0x440
	.quad	1152                            # 0x480
	.quad	1216                            # 0x4c0
.LCPI0_19:
	.quad	20                              # 0x14
	.quad	21                              # 0x15
	.quad	22                              # 0x16
	.quad	23                              # 0x17
.LCPI0_20:
	.quad	21                              # 0x15
	.quad	22                              # 0x16
	.quad	23                              # 0x17
	.quad	24                              # 0x18
.LCPI0_21:
	.quad	1280                            # 0x500
	.quad	1344                            # 0x540
	.quad	1408                            # 0x580
	.quad	1472                            # 0x5c0
.LCPI0_22:
	.quad	24                              # 0x18
	.quad	25                              # 0x19
	.quad	26                              # 0x1a
	.quad	27                              # 0x1b
.LCPI0_23:
	.quad	25                              # 0x19
	.quad	26                              # 0x1a
	.quad	27                              # 0x1b
	.quad	28                              # 0x1c
.LCPI0_24:
	.quad	1536                            # 0x600
	.quad	1600                            # 0x640
	.quad	1664                            # 0x680
	.quad	1728                            # 0x6c0
.LCPI0_25:
	.quad	28                              # 0x1c
	.quad	29                              # 0x1d
	.quad	30                              # 0x1e
	.quad	31                              # 0x1f
.LCPI0_26:
	.quad	29                              # 0x1d
	.quad	30                              # 0x1e
	.quad	31                              # 0x1f
	.quad	32                              # 0x20
.LCPI0_27:
	.quad	1792                            # 0x700
	.quad	1856                            # 0x740
	.quad	1920                            # 0x780
	.quad	1984                            # 0x7c0
.LCPI0_28:
	.quad	0                               # 0x0
	.quad	32                              # 0x20
	.quad	64                              # 0x40
	.quad	96                              # 0x60
.LCPI0_30:
	.quad	128                             # 0x80
	.quad	160                             # 0xa0
	.quad	192                             # 0xc0
	.quad	224                             # 0xe0
.LCPI0_31:
	.quad	256                             # 0x100
	.quad	288                             # 0x120
	.quad	320                             # 0x140
	.quad	352                             # 0x160
.LCPI0_32:
	.quad	384                             # 0x180
	.quad	416                             # 0x1a0
	.quad	448                             # 0x1c0
	.quad	480                             # 0x1e0
.LCPI0_33:
	.quad	512                             # 0x200
	.quad	544                             # 0x220
	.quad	576                             # 0x240
	.quad	608                             # 0x260
.LCPI0_34:
	.quad	640                             # 0x280
	.quad	672                             # 0x2a0
	.quad	704                             # 0x2c0
	.quad	736                             # 0x2e0
.LCPI0_35:
	.quad	768                             # 0x300
	.quad	800                             # 0x320
	.quad	832                             # 0x340
	.quad	864                             # 0x360
.LCPI0_36:
	.quad	896                             # 0x380
	.quad	928                             # 0x3a0
	.quad	960                             # 0x3c0
	.quad	992                             # 0x3e0
.LCPI0_37:
	.quad	0                               # 0x0
	.quad	16                              # 0x10
	.quad	32                              # 0x20
	.quad	48                              # 0x30
.LCPI0_39:
	.quad	64                              # 0x40
	.quad	80                              # 0x50
	.quad	96                              # 0x60
	.quad	112                             # 0x70
.LCPI0_40:
	.quad	128                             # 0x80
	.quad	144                             # 0x90
	.quad	160                             # 0xa0
	.quad	176                             # 0xb0
.LCPI0_41:
	.quad	192                             # 0xc0
	.quad	208                             # 0xd0
	.quad	224                             # 0xe0
	.quad	240                             # 0xf0
.LCPI0_42:
	.quad	256                             # 0x100
	.quad	272                             # 0x110
	.quad	288                             # 0x120
	.quad	304                             # 0x130
.LCPI0_43:
	.quad	320                             # 0x140
	.quad	336                             # 0x150
	.quad	352                             # 0x160
	.quad	368                             # 0x170
.LCPI0_44:
	.quad	384                             # 0x180
	.quad	400                             # 0x190
	.quad	416                             # 0x1a0
	.quad	432                             # 0x1b0
.LCPI0_45:
	.quad	448                             # 0x1c0
	.quad	464                             # 0x1d0
	.quad	480                             # 0x1e0
	.quad	496                             # 0x1f0
.LCPI0_51:
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
.LCPI0_52:
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
.LCPI0_53:
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
.LCPI0_54:
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
.LCPI0_55:
	.zero	32,15
	.section	.rodata,"a",@progbits
	.p2align	1
.LCPI0_46:
	.short	255                             # 0xff
	.section	.rodata.cst16,"aM",@progbits,16
	.p2align	4
.LCPI0_47:
	.long	8                               # 0x8
	.long	4                               # 0x4
	.long	8                               # 0x8
	.long	4                               # 0x4
.LCPI0_48:
	.long	4042322160                      # 0xf0f0f0f0
	.long	252645135                       # 0xf0f0f0f
	.long	4042322160                      # 0xf0f0f0f0
	.long	252645135                       # 0xf0f0f0f
.LCPI0_49:
	.long	4                               # 0x4
	.long	8                               # 0x8
	.long	4                               # 0x4
	.long	8                               # 0x8
.LCPI0_50:
	.long	252645135                       # 0xf0f0f0f
	.long	4042322160                      # 0xf0f0f0f0
	.long	252645135                       # 0xf0f0f0f
	.long	4042322160                      # 0xf0f0f0f0
	.text
	.hidden	fcs_update_avx2
	.globl	fcs_update_avx2
	.p2align	4, 0x90
	.type	fcs_update_avx2,@function
fcs_update_avx2:                        # @fcs_update_avx2
	.cfi_startproc
# %bb.0:
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset %rbp, -16
	movq	%rsp, %rbp
	.cfi_def_cfa_register %rbp
	pushq	%r15
	pushq	%r14
	pushq	%r13
	pushq	%r12
	pushq	%rbx
	andq	$-32, %rsp
	subq	$1792, %rsp                     # imm = 0x700
	.cfi_offset %rbx, -56
	.cfi_offset %r12, -48
	.cfi_offset %r13, -40
	.cfi_offset %r14, -32
	.cfi_offset %r15, -24
	movq	%rdx, %r14
	movq	%rsi, %r12
	movl	%edi, %r13d
	movl	%r14d, %r15d
	andl	$2047, %r15d                    # imm = 0x7FF
	cmpq	$47, %r15
	ja	.LBB0_2
# %bb.1:
	movl	%r13d, %edi
	movq	%r12, %rsi
	movq	%r15, %rdx
	callq	fcs_update_portable
	movl	%eax, %r13d
	cmpq	$2048, %r14                     # imm = 0x800
	setb	%cl
	jb	.LBB0_15
	jmp	.LBB0_4
.LBB0_2:
	cmpl	$65, %r15d
	jae	.LBB0_3
# %bb.9:
	movq	%r15, %rcx
	subq	$64, %rcx
	movq	%r15, (%rsp)                    # 8-byte Spill
	jne	.LBB0_16
# %bb.10:
	xorl	%eax, %eax
	xorl	%ebx, %ebx
	xorl	%r15d, %r15d
	xorl	%esi, %esi
	jmp	.LBB0_11
.LBB0_3:
	cmpq	$2048, %r14                     # imm = 0x800
	setb	%cl
	jmp	.LBB0_4
.LBB0_16:
	negq	%rcx
	cmpq	$2, %rcx
	movl	$1, %eax
	cmovaeq	%rcx, %rax
	leaq	(%r15,%r12), %r8
	addq	$-16, %r8
	xorl	%edx, %edx
	movq	fcs_nibble_table@GOTPCREL(%rip), %r9
	xorl	%ebx, %ebx
	xorl	%r15d, %r15d
	xorl	%esi, %esi
	.p2align	4, 0x90
.LBB0_17:                               # =>This Inner Loop Header: Depth=1
	movzbl	-32(%r8,%rdx), %edi
	xorl	%esi, %edi
	movl	%edi, %ecx
	shrl	$4, %ecx
	andl	$15, %edi
	xorl	(%r9,%rdi,4), %ecx
	movl	%ecx, %esi
	shrl	$4, %esi
	andl	$15, %ecx
	xorl	(%r9,%rcx,4), %esi
	movzbl	-16(%r8,%rdx), %ecx
	xorl	%r15d, %ecx
	movl	%ecx, %edi
	shrl	$4, %edi
	andl	$15, %ecx
	xorl	(%r9,%rcx,4), %edi
	movl	%edi, %r15d
	shrl	$4, %r15d
	andl	$15, %edi
	xorl	(%r9,%rdi,4), %r15d
	movzbl	(%r8,%rdx), %ecx
	xorl	%ebx, %ecx
	movl	%ecx, %edi
	shrl	$4, %edi
	andl	$15, %ecx
	xorl	(%r9,%rcx,4), %edi
	movl	%edi, %ebx
	shrl	$4, %ebx
	andl	$15, %edi
	xorl	(%r9,%rdi,4), %ebx
	addq	$1, %rdx
	cmpq	%rdx, %rax
	jne	.LBB0_17
# %bb.18:
	cmpq	$16, %rax
	jae	.LBB0_13
.LBB0_11:
	addq	$-16, %rax
	movq	(%rsp), %rcx                    # 8-byte Reload
	leaq	(%r12,%rcx), %r8
	movq	fcs_nibble_table@GOTPCREL(%rip), %rdx
	.p2align	4, 0x90
.LBB0_12:                               # =>This Inner Loop Header: Depth=1
	movzbl	-48(%r8,%rax), %ecx
	xorl	%r13d, %ecx
	movl	%ecx, %edi
	shrl	$4, %edi
	andl	$15, %ecx
	xorl	(%rdx,%rcx,4), %edi
	movl	%edi, %r13d
	shrl	$4, %r13d
	andl	$15, %edi
	xorl	(%rdx,%rdi,4), %r13d
	movzbl	-32(%r8,%rax), %ecx
	xorl	%esi, %ecx
	movl	%ecx, %edi
	shrl	$4, %edi
	andl	$15, %ecx
	xorl	(%rdx,%rcx,4), %edi
	movl	%edi, %esi
	shrl	$4, %esi
	andl	$15, %edi
	xorl	(%rdx,%rdi,4), %esi
	movzbl	-16(%r8,%rax), %ecx
	xorl	%r15d, %ecx
	movl	%ecx, %edi
	shrl	$4, %edi
	andl	$15, %ecx
	xorl	(%rdx,%rcx,4), %edi
	movl	%edi, %r15d
	shrl	$4, %r15d
	andl	$15, %edi
	xorl	(%rdx,%rdi,4), %r15d
	movzbl	(%r8,%rax), %ecx
	xorl	%ebx, %ecx
	movl	%ecx, %edi
	shrl	$4, %edi
	andl	$15, %ecx
	xorl	(%rdx,%rcx,4), %edi
	movl	%edi, %ebx
	shrl	$4, %ebx
	andl	$15, %edi
	xorl	(%rdx,%rdi,4), %ebx
	incq	%rax
	jne	.LBB0_12
.LBB0_13:
	movl	%r13d, %edi
	movl	$-1603656425, %edx              # imm = 0xA06A2517
	callq	fcs_combine_apply@PLT
	movl	%eax, %r13d
	movl	%r15d, %edi
	movl	%ebx, %esi
	movl	$-1603656425, %edx              # imm = 0xA06A2517
	callq	fcs_combine_apply@PLT
	movl	%r13d, %edi
	movl	%eax, %esi
	movl	$-312312402, %edx               # imm = 0xED627DAE
	callq	fcs_combine_apply@PLT
	movl	%eax, %r13d
	movq	(%rsp), %r15                    # 8-byte Reload
	cmpq	$2048, %r14                     # imm = 0x800
	setb	%cl
	jae	.LBB0_4
.LBB0_15:
	cmpl	$65, %r15d
	jb	.LBB0_33
.LBB0_4:
	movq	fcs_nibble_table@GOTPCREL(%rip), %rax
	vpshufd	$27, 32(%rax), %ymm0            # ymm0 = mem[3,2,1,0,7,6,5,4]
	vpshufd	$27, (%rax), %ymm1              # ymm1 = mem[3,2,1,0,7,6,5,4]
	vpermq	$78, %ymm0, %ymm3               # ymm3 = ymm0[2,3,0,1]
	vpermq	$78, %ymm1, %ymm5               # ymm5 = ymm1[2,3,0,1]
	vpbroadcastd	.LCPI0_0(%rip), %ymm6   # ymm6 = [4026531840,4026531840,4026531840,4026531840,4026531840,4026531840,4026531840,4026531840]
	vpxor	%ymm6, %ymm3, %ymm2
	vpbroadcastq	.LCPI0_1(%rip), %ymm0   # ymm0 = [64424509455,64424509455,64424509455,64424509455]
	vpand	%ymm0, %ymm3, %ymm3
	vpsrld	$12, %ymm2, %ymm4
	vpbroadcastq	.LCPI0_2(%rip), %ymm1   # ymm1 = [1030792151280,1030792151280,1030792151280,1030792151280]
	vpand	%ymm1, %ymm4, %ymm7
	vpor	%ymm3, %ymm7, %ymm7
	vpxor	%ymm6, %ymm5, %ymm3
	vpand	%ymm0, %ymm5, %ymm6
	vpsrld	$12, %ymm3, %ymm5
	vpand	%ymm1, %ymm5, %ymm8
	vpor	%ymm6, %ymm8, %ymm6
	vpackusdw	%ymm6, %ymm7, %ymm6
	vpermq	$216, %ymm6, %ymm6              # ymm6 = ymm6[0,2,1,3]
	vpackuswb	%ymm0, %ymm6, %ymm6
	vpermq	$136, %ymm6, %ymm6              # ymm6 = ymm6[0,2,0,2]
	vmovdqa	%ymm6, 608(%rsp)
	vpsrld	$4, %ymm2, %ymm6
	vpand	%ymm0, %ymm6, %ymm6
	vpsrld	$16, %ymm2, %ymm7
	vpand	%ymm1, %ymm7, %ymm7
	vpor	%ymm6, %ymm7, %ymm6
	vpsrld	$4, %ymm3, %ymm7
	vpand	%ymm0, %ymm7, %ymm7
	vpsrld	$16, %ymm3, %ymm8
	vpand	%ymm1, %ymm8, %ymm8
	vpor	%ymm7, %ymm8, %ymm7
	vpackusdw	%ymm7, %ymm6, %ymm6
	vpermq	$216, %ymm6, %ymm6              # ymm6 = ymm6[0,2,1,3]
	vpackuswb	%ymm0, %ymm6, %ymm6
	vpermq	$136, %ymm6, %ymm6              # ymm6 = ymm6[0,2,0,2]
	vmovdqa	%ymm6, 640(%rsp)
	vpsrld	$8, %ymm2, %ymm6
	vpand	%ymm0, %ymm6, %ymm6
	vpsrld	$20, %ymm2, %ymm7
	vpand	%ymm1, %ymm7, %ymm7
	vpor	%ymm6, %ymm7, %ymm6
	vpsrld	$8, %ymm3, %ymm7
	vpand	%ymm0, %ymm7, %ymm7
	vpsrld	$20, %ymm3, %ymm8
	vpand	%ymm1, %ymm8, %ymm8
	vpor	%ymm7, %ymm8, %ymm7
	vpackusdw	%ymm7, %ymm6, %ymm6
	vpermq	$216, %ymm6, %ymm6              # ymm6 = ymm6[0,2,1,3]
	vpackuswb	%ymm0, %ymm6, %ymm6
	vpermq	$136, %ymm6, %ymm6              # ymm6 = ymm6[0,2,0,2]
	vmovdqa	%ymm6, 672(%rsp)
	vpand	%ymm0, %ymm4, %ymm4
	vpsrld	$24, %ymm2, %ymm2
	vpand	%ymm1, %ymm2, %ymm2
	vpor	%ymm4, %ymm2, %ymm2
	vpand	%ymm0, %ymm5, %ymm0
	vpsrld	$24, %ymm3, %ymm3
	vpand	%ymm1, %ymm3, %ymm1
	vpor	%ymm0, %ymm1, %ymm0
	vpackusdw	%ymm0, %ymm2, %ymm0
	vpermq	$216, %ymm0, %ymm0              # ymm0 = ymm0[0,2,1,3]
	vpackuswb	%ymm0, %ymm0, %ymm0
	vpermq	$136, %ymm0, %ymm0              # ymm0 = ymm0[0,2,0,2]
	vmovdqa	%ymm0, 704(%rsp)
	leaq	-65(%r15), %rax
	cmpq	$447, %rax                      # imm = 0x1BF
	ja	.LBB0_19
# %bb.5:
	movb	%cl, 256(%rsp)                  # 1-byte Spill
	notl	%r13d
	movq	%r15, (%rsp)                    # 8-byte Spill
	movl	$512, %r15d                     # imm = 0x200
	subq	(%rsp), %r15                    # 8-byte Folded Reload
	movl	%r15d, %eax
	andl	$15, %eax
	movq	%rax, 32(%rsp)                  # 8-byte Spill
	leaq	16(%rax), %rdx
	leaq	288(%rsp), %rdi
	xorl	%ebx, %ebx
	xorl	%esi, %esi
	vzeroupper
	callq	memset@PLT
	movq	32(%rsp), %rax                  # 8-byte Reload
	leaq	288(%rsp), %rcx
	leaq	(%rax,%rcx), %rdi
	addq	$16, %rdi
	movl	$32, %edx
	subq	%rax, %rdx
	movq	%r12, %rsi
	callq	memcpy@PLT
	vmovq	%r15, %xmm0
	shrq	$4, %r15
	addq	$2, %r15
	vpbroadcastq	%xmm0, %ymm2
	vpsrlq	$4, %ymm2, %ymm0
	vmovq	%r15, %xmm1
	movq	(%rsp), %r15                    # 8-byte Reload
	vpbroadcastq	%xmm1, %ymm5
	vmovdqa	.LCPI0_3(%rip), %ymm3           # ymm3 = [0,1,2,3]
	vpcmpgtq	%ymm3, %ymm0, %ymm1
	vmovdqa	%ymm1, 224(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_4(%rip), %ymm4           # ymm4 = [1,2,3,4]
	vmovq	%r12, %xmm6
	vpbroadcastq	%xmm6, %ymm6
	vpsubq	%ymm2, %ymm6, %ymm2
	vpaddq	.LCPI0_37(%rip), %ymm2, %ymm6
	vpcmpgtq	%ymm5, %ymm4, %ymm7
	vpsubq	%ymm0, %ymm3, %ymm3
	vpsllq	$4, %ymm3, %ymm8
	leaq	288(%rsp), %rdx
	vmovq	%rdx, %xmm3
	vpbroadcastq	%xmm3, %ymm3
	vpbroadcastq	.LCPI0_38(%rip), %ymm4  # ymm4 = [16,16,16,16]
	vpaddq	%ymm4, %ymm3, %ymm4
	vpaddq	%ymm4, %ymm8, %ymm8
	vpandn	%ymm7, %ymm1, %ymm7
	vblendvpd	%ymm7, %ymm6, %ymm8, %ymm1
	vmovapd	%ymm1, 192(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_7(%rip), %ymm8           # ymm8 = [4,5,6,7]
	vpcmpgtq	%ymm8, %ymm0, %ymm1
	vmovdqa	%ymm1, 160(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_8(%rip), %ymm9           # ymm9 = [5,6,7,8]
	vpcmpgtq	%ymm5, %ymm9, %ymm9
	vpaddq	.LCPI0_39(%rip), %ymm2, %ymm10
	vpsubq	%ymm0, %ymm8, %ymm8
	vpsllq	$4, %ymm8, %ymm8
	vpaddq	%ymm4, %ymm8, %ymm8
	vpandn	%ymm9, %ymm1, %ymm9
	vblendvpd	%ymm9, %ymm10, %ymm8, %ymm1
	vmovapd	%ymm1, 128(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_10(%rip), %ymm10         # ymm10 = [8,9,10,11]
	vpcmpgtq	%ymm10, %ymm0, %ymm9
	vmovdqa	.LCPI0_11(%rip), %ymm11         # ymm11 = [9,10,11,12]
	vpcmpgtq	%ymm5, %ymm11, %ymm11
	vpaddq	.LCPI0_40(%rip), %ymm2, %ymm12
	vpsubq	%ymm0, %ymm10, %ymm10
	vpsllq	$4, %ymm10, %ymm10
	vpaddq	%ymm4, %ymm10, %ymm10
	vpandn	%ymm11, %ymm9, %ymm11
	vblendvpd	%ymm11, %ymm12, %ymm10, %ymm1
	vmovapd	%ymm1, 96(%rsp)                 # 32-byte Spill
	vmovdqa	.LCPI0_13(%rip), %ymm12         # ymm12 = [12,13,14,15]
	vpcmpgtq	%ymm12, %ymm0, %ymm11
	vmovdqa	.LCPI0_14(%rip), %ymm13         # ymm13 = [13,14,15,16]
	vpcmpgtq	%ymm5, %ymm13, %ymm13
	vpaddq	.LCPI0_41(%rip), %ymm2, %ymm14
	vpsubq	%ymm0, %ymm12, %ymm12
	vpsllq	$4, %ymm12, %ymm12
	vpaddq	%ymm4, %ymm12, %ymm12
	vpandn	%ymm13, %ymm11, %ymm13
	vblendvpd	%ymm13, %ymm14, %ymm12, %ymm1
	vmovapd	%ymm1, 64(%rsp)                 # 32-byte Spill
	vmovdqa	.LCPI0_16(%rip), %ymm14         # ymm14 = [16,17,18,19]
	vpcmpgtq	%ymm14, %ymm0, %ymm13
	vmovdqa	.LCPI0_17(%rip), %ymm15         # ymm15 = [17,18,19,20]
	vpcmpgtq	%ymm5, %ymm15, %ymm15
	vpsubq	%ymm0, %ymm14, %ymm14
	vpsllq	$4, %ymm14, %ymm14
	vpaddq	%ymm4, %ymm14, %ymm14
	vpandn	%ymm15, %ymm13, %ymm15
	vpaddq	.LCPI0_42(%rip), %ymm2, %ymm6
	vblendvpd	%ymm15, %ymm6, %ymm14, %ymm7
	vmovdqa	.LCPI0_20(%rip), %ymm14         # ymm14 = [21,22,23,24]
	vpcmpgtq	%ymm5, %ymm14, %ymm14
	vmovdqa	.LCPI0_19(%rip), %ymm15         # ymm15 = [20,21,22,23]
	vpcmpgtq	%ymm15, %ymm0, %ymm6
	vpsubq	%ymm0, %ymm15, %ymm15
	vpsllq	$4, %ymm15, %ymm15
	vpaddq	%ymm4, %ymm15, %ymm15
	vpandn	%ymm14, %ymm6, %ymm14
	vpaddq	.LCPI0_43(%rip), %ymm2, %ymm8
	vblendvpd	%ymm14, %ymm8, %ymm15, %ymm8
	vmovdqa	.LCPI0_23(%rip), %ymm14         # ymm14 = [25,26,27,28]
	vpcmpgtq	%ymm5, %ymm14, %ymm14
	vmovdqa	.LCPI0_22(%rip), %ymm15         # ymm15 = [24,25,26,27]
	vpcmpgtq	%ymm15, %ymm0, %ymm1
	vpsubq	%ymm0, %ymm15, %ymm15
	vpsllq	$4, %ymm15, %ymm15
	vpaddq	%ymm4, %ymm15, %ymm15
	vpandn	%ymm14, %ymm1, %ymm14
	vpaddq	.LCPI0_44(%rip), %ymm2, %ymm10
	vblendvpd	%ymm14, %ymm10, %ymm15, %ymm10
	vmovapd	224(%rsp), %ymm14               # 32-byte Reload
	vmovapd	192(%rsp), %ymm15               # 32-byte Reload
	vblendvpd	%ymm14, %ymm3, %ymm15, %ymm14
	vmovapd	160(%rsp), %ymm15               # 32-byte Reload
	vmovapd	128(%rsp), %ymm12               # 32-byte Reload
	vblendvpd	%ymm15, %ymm3, %ymm12, %ymm15
	vmovupd	%ymm14, 736(%rsp)
	vmovupd	%ymm15, 768(%rsp)
	vmovapd	96(%rsp), %ymm12                # 32-byte Reload
	vblendvpd	%ymm9, %ymm3, %ymm12, %ymm9
	vmovapd	64(%rsp), %ymm12                # 32-byte Reload
	vblendvpd	%ymm11, %ymm3, %ymm12, %ymm11
	vblendvpd	%ymm13, %ymm3, %ymm7, %ymm7
	vmovupd	%ymm9, 800(%rsp)
	movq	32(%rsp), %rcx                  # 8-byte Reload
	xorb	%r13b, 304(%rsp,%rcx)
	movl	%r13d, %eax
	shrl	$8, %eax
	xorb	%al, 17(%rcx,%rdx)
	movl	%r13d, %eax
	shrl	$16, %eax
	xorb	%al, 18(%rcx,%rdx)
	shrl	$24, %r13d
	xorb	%r13b, 19(%rcx,%rdx)
	vmovupd	%ymm11, 832(%rsp)
	vmovupd	%ymm7, 864(%rsp)
	vblendvpd	%ymm6, %ymm3, %ymm8, %ymm6
	vmovupd	%ymm6, 896(%rsp)
	vblendvpd	%ymm1, %ymm3, %ymm10, %ymm1
	vmovupd	%ymm1, 928(%rsp)
	vmovdqa	.LCPI0_25(%rip), %ymm1          # ymm1 = [28,29,30,31]
	vpcmpgtq	%ymm1, %ymm0, %ymm6
	vmovdqa	.LCPI0_26(%rip), %ymm7          # ymm7 = [29,30,31,32]
	vpcmpgtq	%ymm5, %ymm7, %ymm5
	vpaddq	.LCPI0_45(%rip), %ymm2, %ymm2
	vpsubq	%ymm0, %ymm1, %ymm0
	vpsllq	$4, %ymm0, %ymm0
	vpaddq	%ymm4, %ymm0, %ymm0
	vpandn	%ymm5, %ymm6, %ymm1
	vblendvpd	%ymm1, %ymm2, %ymm0, %ymm0
	vblendvpd	%ymm6, %ymm3, %ymm0, %ymm0
	vmovupd	%ymm0, 960(%rsp)
	vxorpd	%xmm0, %xmm0, %xmm0
	vmovapd	%ymm0, 512(%rsp)
	vmovapd	%ymm0, 480(%rsp)
	vmovapd	%ymm0, 448(%rsp)
	vmovapd	%ymm0, 416(%rsp)
	leaq	416(%rsp), %rdi
	leaq	736(%rsp), %rsi
	leaq	608(%rsp), %rdx
	vzeroupper
	callq	_ZN12_GLOBAL__N_110fold_blockILm16EPKPKhEEvPDv4_xT0_PKS5_
	leaq	15(%r15), %rax
	shrq	$4, %rax
	.p2align	4, 0x90
.LBB0_6:                                # =>This Inner Loop Header: Depth=1
	addq	$1, %rbx
	movl	$1, %edx
	movl	%ebx, %ecx
	shlq	%cl, %rdx
	cmpq	%rax, %rdx
	jb	.LBB0_6
# %bb.7:
	leaq	_ZL15fcs_avx2_powers(%rip), %rsi
	leaq	416(%rsp), %rdi
	jmp	.LBB0_27
.LBB0_19:
	leaq	-513(%r15), %rax
	cmpq	$511, %rax                      # imm = 0x1FF
	ja	.LBB0_23
# %bb.20:
	movb	%cl, 256(%rsp)                  # 1-byte Spill
	notl	%r13d
	movq	%r15, (%rsp)                    # 8-byte Spill
	movl	$1024, %r15d                    # imm = 0x400
	subq	(%rsp), %r15                    # 8-byte Folded Reload
	movl	%r15d, %eax
	andl	$31, %eax
	movq	%rax, 32(%rsp)                  # 8-byte Spill
	leaq	32(%rax), %rdx
	leaq	288(%rsp), %rdi
	xorl	%ebx, %ebx
	xorl	%esi, %esi
	vzeroupper
	callq	memset@PLT
	movq	32(%rsp), %rax                  # 8-byte Reload
	leaq	288(%rsp), %rcx
	leaq	(%rax,%rcx), %rdi
	addq	$32, %rdi
	movl	$64, %edx
	subq	%rax, %rdx
	movq	%r12, %rsi
	callq	memcpy@PLT
	vmovq	%r15, %xmm0
	shrq	$5, %r15
	addq	$2, %r15
	vpbroadcastq	%xmm0, %ymm2
	vpsrlq	$5, %ymm2, %ymm0
	vmovq	%r15, %xmm1
	movq	(%rsp), %r15                    # 8-byte Reload
	vpbroadcastq	%xmm1, %ymm5
	vmovdqa	.LCPI0_3(%rip), %ymm3           # ymm3 = [0,1,2,3]
	vpcmpgtq	%ymm3, %ymm0, %ymm1
	vmovdqa	%ymm1, 224(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_4(%rip), %ymm4           # ymm4 = [1,2,3,4]
	vmovq	%r12, %xmm6
	vpbroadcastq	%xmm6, %ymm6
	vpsubq	%ymm2, %ymm6, %ymm2
	vpaddq	.LCPI0_28(%rip), %ymm2, %ymm6
	vpcmpgtq	%ymm5, %ymm4, %ymm7
	vpsubq	%ymm0, %ymm3, %ymm3
	vpsllq	$5, %ymm3, %ymm8
	leaq	288(%rsp), %rdx
	vmovq	%rdx, %xmm3
	vpbroadcastq	%xmm3, %ymm3
	vpbroadcastq	.LCPI0_29(%rip), %ymm4  # ymm4 = [32,32,32,32]
	vpaddq	%ymm4, %ymm3, %ymm4
	vpaddq	%ymm4, %ymm8, %ymm8
	vpandn	%ymm7, %ymm1, %ymm7
	vblendvpd	%ymm7, %ymm6, %ymm8, %ymm1
	vmovapd	%ymm1, 192(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_7(%rip), %ymm8           # ymm8 = [4,5,6,7]
	vpcmpgtq	%ymm8, %ymm0, %ymm1
	vmovdqa	%ymm1, 160(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_8(%rip), %ymm9           # ymm9 = [5,6,7,8]
	vpcmpgtq	%ymm5, %ymm9, %ymm9
	vpaddq	.LCPI0_30(%rip), %ymm2, %ymm10
	vpsubq	%ymm0, %ymm8, %ymm8
	vpsllq	$5, %ymm8, %ymm8
	vpaddq	%ymm4, %ymm8, %ymm8
	vpandn	%ymm9, %ymm1, %ymm9
	vblendvpd	%ymm9, %ymm10, %ymm8, %ymm1
	vmovapd	%ymm1, 128(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_10(%rip), %ymm10         # ymm10 = [8,9,10,11]
	vpcmpgtq	%ymm10, %ymm0, %ymm9
	vmovdqa	.LCPI0_11(%rip), %ymm11         # ymm11 = [9,10,11,12]
	vpcmpgtq	%ymm5, %ymm11, %ymm11
	vpaddq	.LCPI0_31(%rip), %ymm2, %ymm12
	vpsubq	%ymm0, %ymm10, %ymm10
	vpsllq	$5, %ymm10, %ymm10
	vpaddq	%ymm4, %ymm10, %ymm10
	vpandn	%ymm11, %ymm9, %ymm11
	vblendvpd	%ymm11, %ymm12, %ymm10, %ymm1
	vmovapd	%ymm1, 96(%rsp)                 # 32-byte Spill
	vmovdqa	.LCPI0_13(%rip), %ymm12         # ymm12 = [12,13,14,15]
	vpcmpgtq	%ymm12, %ymm0, %ymm11
	vmovdqa	.LCPI0_14(%rip), %ymm13         # ymm13 = [13,14,15,16]
	vpcmpgtq	%ymm5, %ymm13, %ymm13
	vpaddq	.LCPI0_32(%rip), %ymm2, %ymm14
	vpsubq	%ymm0, %ymm12, %ymm12
	vpsllq	$5, %ymm12, %ymm12
	vpaddq	%ymm4, %ymm12, %ymm12
	vpandn	%ymm13, %ymm11, %ymm13
	vblendvpd	%ymm13, %ymm14, %ymm12, %ymm1
	vmovapd	%ymm1, 64(%rsp)                 # 32-byte Spill
	vmovdqa	.LCPI0_16(%rip), %ymm14         # ymm14 = [16,17,18,19]
	vpcmpgtq	%ymm14, %ymm0, %ymm13
	vmovdqa	.LCPI0_17(%rip), %ymm15         # ymm15 = [17,18,19,20]
	vpcmpgtq	%ymm5, %ymm15, %ymm15
	vpsubq	%ymm0, %ymm14, %ymm14
	vpsllq	$5, %ymm14, %ymm14
	vpaddq	%ymm4, %ymm14, %ymm14
	vpandn	%ymm15, %ymm13, %ymm15
	vpaddq	.LCPI0_33(%rip), %ymm2, %ymm6
	vblendvpd	%ymm15, %ymm6, %ymm14, %ymm7
	vmovdqa	.LCPI0_20(%rip), %ymm14         # ymm14 = [21,22,23,24]
	vpcmpgtq	%ymm5, %ymm14, %ymm14
	vmovdqa	.LCPI0_19(%rip), %ymm15         # ymm15 = [20,21,22,23]
	vpcmpgtq	%ymm15, %ymm0, %ymm6
	vpsubq	%ymm0, %ymm15, %ymm15
	vpsllq	$5, %ymm15, %ymm15
	vpaddq	%ymm4, %ymm15, %ymm15
	vpandn	%ymm14, %ymm6, %ymm14
	vpaddq	.LCPI0_34(%rip), %ymm2, %ymm8
	vblendvpd	%ymm14, %ymm8, %ymm15, %ymm8
	vmovdqa	.LCPI0_23(%rip), %ymm14         # ymm14 = [25,26,27,28]
	vpcmpgtq	%ymm5, %ymm14, %ymm14
	vmovdqa	.LCPI0_22(%rip), %ymm15         # ymm15 = [24,25,26,27]
	vpcmpgtq	%ymm15, %ymm0, %ymm1
	vpsubq	%ymm0, %ymm15, %ymm15
	vpsllq	$5, %ymm15, %ymm15
	vpaddq	%ymm4, %ymm15, %ymm15
	vpandn	%ymm14, %ymm1, %ymm14
	vpaddq	.LCPI0_35(%rip), %ymm2, %ymm10
	vblendvpd	%ymm14, %ymm10, %ymm15, %ymm10
	vmovapd	224(%rsp), %ymm14               # 32-byte Reload
	vmovapd	192(%rsp), %ymm15               # 32-byte Reload
	vblendvpd	%ymm14, %ymm3, %ymm15, %ymm14
	vmovapd	160(%rsp), %ymm15               # 32-byte Reload
	vmovapd	128(%rsp), %ymm12               # 32-byte Reload
	vblendvpd	%ymm15, %ymm3, %ymm12, %ymm15
	vmovupd	%ymm14, 736(%rsp)
	vmovupd	%ymm15, 768(%rsp)
	vmovapd	96(%rsp), %ymm12                # 32-byte Reload
	vblendvpd	%ymm9, %ymm3, %ymm12, %ymm9
	vmovapd	64(%rsp), %ymm12                # 32-byte Reload
	vblendvpd	%ymm11, %ymm3, %ymm12, %ymm11
	vblendvpd	%ymm13, %ymm3, %ymm7, %ymm7
	vmovupd	%ymm9, 800(%rsp)
	movq	32(%rsp), %rcx                  # 8-byte Reload
	xorb	%r13b, 320(%rsp,%rcx)
	movl	%r13d, %eax
	shrl	$8, %eax
	xorb	%al, 33(%rcx,%rdx)
	movl	%r13d, %eax
	shrl	$16, %eax
	xorb	%al, 34(%rcx,%rdx)
	shrl	$24, %r13d
	xorb	%r13b, 35(%rcx,%rdx)
	vmovupd	%ymm11, 832(%rsp)
	vmovupd	%ymm7, 864(%rsp)
	vblendvpd	%ymm6, %ymm3, %ymm8, %ymm6
	vmovupd	%ymm6, 896(%rsp)
	vblendvpd	%ymm1, %ymm3, %ymm10, %ymm1
	vmovupd	%ymm1, 928(%rsp)
	vmovdqa	.LCPI0_25(%rip), %ymm1          # ymm1 = [28,29,30,31]
	vpcmpgtq	%ymm1, %ymm0, %ymm6
	vmovdqa	.LCPI0_26(%rip), %ymm7          # ymm7 = [29,30,31,32]
	vpcmpgtq	%ymm5, %ymm7, %ymm5
	vpaddq	.LCPI0_36(%rip), %ymm2, %ymm2
	vpsubq	%ymm0, %ymm1, %ymm0
	vpsllq	$5, %ymm0, %ymm0
	vpaddq	%ymm4, %ymm0, %ymm0
	vpandn	%ymm5, %ymm6, %ymm1
	vblendvpd	%ymm1, %ymm2, %ymm0, %ymm0
	vblendvpd	%ymm6, %ymm3, %ymm0, %ymm0
	vmovupd	%ymm0, 960(%rsp)
	vxorpd	%xmm0, %xmm0, %xmm0
	vmovapd	%ymm0, 512(%rsp)
	vmovapd	%ymm0, 480(%rsp)
	vmovapd	%ymm0, 448(%rsp)
	vmovapd	%ymm0, 416(%rsp)
	leaq	416(%rsp), %rdi
	leaq	736(%rsp), %rsi
	leaq	608(%rsp), %rdx
	vzeroupper
	callq	_ZN12_GLOBAL__N_110fold_blockILm32EPKPKhEEvPDv4_xT0_PKS5_
	leaq	31(%r15), %rax
	shrq	$5, %rax
	.p2align	4, 0x90
.LBB0_21:                               # =>This Inner Loop Header: Depth=1
	addq	$1, %rbx
	movl	$1, %edx
	movl	%ebx, %ecx
	shlq	%cl, %rdx
	cmpq	%rax, %rdx
	jb	.LBB0_21
# %bb.22:
	leaq	_ZL15fcs_avx2_powers+4(%rip), %rsi
	leaq	416(%rsp), %rdi
	jmp	.LBB0_27
.LBB0_23:
	cmpl	$1025, %r15d                    # imm = 0x401
	jb	.LBB0_28
# %bb.24:
	movb	%cl, 256(%rsp)                  # 1-byte Spill
	notl	%r13d
	movq	%r15, (%rsp)                    # 8-byte Spill
	movl	$2048, %r15d                    # imm = 0x800
	subq	(%rsp), %r15                    # 8-byte Folded Reload
	movl	%r15d, %eax
	andl	$63, %eax
	movq	%rax, 32(%rsp)                  # 8-byte Spill
	leaq	64(%rax), %rdx
	leaq	416(%rsp), %rdi
	xorl	%ebx, %ebx
	xorl	%esi, %esi
	vzeroupper
	callq	memset@PLT
	movq	32(%rsp), %rax                  # 8-byte Reload
	leaq	416(%rsp), %rcx
	leaq	(%rax,%rcx), %rdi
	addq	$64, %rdi
	movl	$128, %edx
	subq	%rax, %rdx
	movq	%r12, %rsi
	callq	memcpy@PLT
	vmovq	%r15, %xmm0
	shrq	$6, %r15
	addq	$2, %r15
	vpbroadcastq	%xmm0, %ymm2
	vpsrlq	$6, %ymm2, %ymm0
	vmovq	%r15, %xmm1
	movq	(%rsp), %r15                    # 8-byte Reload
	vpbroadcastq	%xmm1, %ymm5
	vmovdqa	.LCPI0_3(%rip), %ymm3           # ymm3 = [0,1,2,3]
	vpcmpgtq	%ymm3, %ymm0, %ymm1
	vmovdqa	%ymm1, 224(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_4(%rip), %ymm4           # ymm4 = [1,2,3,4]
	vmovq	%r12, %xmm6
	vpbroadcastq	%xmm6, %ymm6
	vpsubq	%ymm2, %ymm6, %ymm2
	vpaddq	.LCPI0_5(%rip), %ymm2, %ymm6
	vpcmpgtq	%ymm5, %ymm4, %ymm7
	vpsubq	%ymm0, %ymm3, %ymm3
	vpsllq	$6, %ymm3, %ymm8
	leaq	416(%rsp), %rdx
	vmovq	%rdx, %xmm3
	vpbroadcastq	%xmm3, %ymm3
	vpbroadcastq	.LCPI0_6(%rip), %ymm4   # ymm4 = [64,64,64,64]
	vpaddq	%ymm4, %ymm3, %ymm4
	vpaddq	%ymm4, %ymm8, %ymm8
	vpandn	%ymm7, %ymm1, %ymm7
	vblendvpd	%ymm7, %ymm6, %ymm8, %ymm1
	vmovapd	%ymm1, 192(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_7(%rip), %ymm8           # ymm8 = [4,5,6,7]
	vpcmpgtq	%ymm8, %ymm0, %ymm1
	vmovdqa	%ymm1, 160(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_8(%rip), %ymm9           # ymm9 = [5,6,7,8]
	vpcmpgtq	%ymm5, %ymm9, %ymm9
	vpaddq	.LCPI0_9(%rip), %ymm2, %ymm10
	vpsubq	%ymm0, %ymm8, %ymm8
	vpsllq	$6, %ymm8, %ymm8
	vpaddq	%ymm4, %ymm8, %ymm8
	vpandn	%ymm9, %ymm1, %ymm9
	vblendvpd	%ymm9, %ymm10, %ymm8, %ymm1
	vmovapd	%ymm1, 128(%rsp)                # 32-byte Spill
	vmovdqa	.LCPI0_10(%rip), %ymm10         # ymm10 = [8,9,10,11]
	vpcmpgtq	%ymm10, %ymm0, %ymm9
	vmovdqa	.LCPI0_11(%rip), %ymm11         # ymm11 = [9,10,11,12]
	vpcmpgtq	%ymm5, %ymm11, %ymm11
	vpaddq	.LCPI0_12(%rip), %ymm2, %ymm12
	vpsubq	%ymm0, %ymm10, %ymm10
	vpsllq	$6, %ymm10, %ymm10
	vpaddq	%ymm4, %ymm10, %ymm10
	vpandn	%ymm11, %ymm9, %ymm11
	vblendvpd	%ymm11, %ymm12, %ymm10, %ymm1
	vmovapd	%ymm1, 96(%rsp)                 # 32-byte Spill
	vmovdqa	.LCPI0_13(%rip), %ymm12         # ymm12 = [12,13,14,15]
	vpcmpgtq	%ymm12, %ymm0, %ymm11
	vmovdqa	.LCPI0_14(%rip), %ymm13         # ymm13 = [13,14,15,16]
	vpcmpgtq	%ymm5, %ymm13, %ymm13
	vpaddq	.LCPI0_15(%rip), %ymm2, %ymm14
	vpsubq	%ymm0, %ymm12, %ymm12
	vpsllq	$6, %ymm12, %ymm12
	vpaddq	%ymm4, %ymm12, %ymm12
	vpandn	%ymm13, %ymm11, %ymm13
	vblendvpd	%ymm13, %ymm14, %ymm12, %ymm1
	vmovapd	%ymm1, 64(%rsp)                 # 32-byte Spill
	vmovdqa	.LCPI0_16(%rip), %ymm14         # ymm14 = [16,17,18,19]
	vpcmpgtq	%ymm14, %ymm0, %ymm13
	vmovdqa	.LCPI0_17(%rip), %ymm15         # ymm15 = [17,18,19,20]
	vpcmpgtq	%ymm5, %ymm15, %ymm15
	vpsubq	%ymm0, %ymm14, %ymm14
	vpsllq	$6, %ymm14, %ymm14
	vpaddq	%ymm4, %ymm14, %ymm14
	vpandn	%ymm15, %ymm13, %ymm15
	vpaddq	.LCPI0_18(%rip), %ymm2, %ymm6
	vblendvpd	%ymm15, %ymm6, %ymm14, %ymm7
	vmovdqa	.LCPI0_20(%rip), %ymm14         # ymm14 = [21,22,23,24]
	vpcmpgtq	%ymm5, %ymm14, %ymm14
	vmovdqa	.LCPI0_19(%rip), %ymm15         # ymm15 = [20,21,22,23]
	vpcmpgtq	%ymm15, %ymm0, %ymm6
	vpsubq	%ymm0, %ymm15, %ymm15
	vpsllq	$6, %ymm15, %ymm15
	vpaddq	%ymm4, %ymm15, %ymm15
	vpandn	%ymm14, %ymm6, %ymm14
	vpaddq	.LCPI0_21(%rip), %ymm2, %ymm8
	vblendvpd	%ymm14, %ymm8, %ymm15, %ymm8
	vmovdqa	.LCPI0_23(%rip), %ymm14         # ymm14 = [25,26,27,28]
	vpcmpgtq	%ymm5, %ymm14, %ymm14
	vmovdqa	.LCPI0_22(%rip), %ymm15         # ymm15 = [24,25,26,27]
	vpcmpgtq	%ymm15, %ymm0, %ymm1
	vpsubq	%ymm0, %ymm15, %ymm15
	vpsllq	$6, %ymm15, %ymm15
	vpaddq	%ymm4, %ymm15, %ymm15
	vpandn	%ymm14, %ymm1, %ymm14
	vpaddq	.LCPI0_24(%rip), %ymm2, %ymm10
	vblendvpd	%ymm14, %ymm10, %ymm15, %ymm10
	vmovapd	224(%rsp), %ymm14               # 32-byte Reload
	vmovapd	192(%rsp), %ymm15               # 32-byte Reload
	vblendvpd	%ymm14, %ymm3, %ymm15, %ymm14
	vmovapd	160(%rsp), %ymm15               # 32-byte Reload
	vmovapd	128(%rsp), %ymm12               # 32-byte Reload
	vblendvpd	%ymm15, %ymm3, %ymm12, %ymm15
	vmovupd	%ymm14, 736(%rsp)
	vmovupd	%ymm15, 768(%rsp)
	vmovapd	96(%rsp), %ymm12                # 32-byte Reload
	vblendvpd	%ymm9, %ymm3, %ymm12, %ymm9
	vmovapd	64(%rsp), %ymm12                # 32-byte Reload
	vblendvpd	%ymm11, %ymm3, %ymm12, %ymm11
	vblendvpd	%ymm13, %ymm3, %ymm7, %ymm7
	vmovupd	%ymm9, 800(%rsp)
	movq	32(%rsp), %rcx                  # 8-byte Reload
	xorb	%r13b, 480(%rsp,%rcx)
	movl	%r13d, %eax
	shrl	$8, %eax
	xorb	%al, 65(%rcx,%rdx)
	movl	%r13d, %eax
	shrl	$16, %eax
	xorb	%al, 66(%rcx,%rdx)
	shrl	$24, %r13d
	xorb	%r13b, 67(%rcx,%rdx)
	vmovupd	%ymm11, 832(%rsp)
	vmovupd	%ymm7, 864(%rsp)
	vblendvpd	%ymm6, %ymm3, %ymm8, %ymm6
	vmovupd	%ymm6, 896(%rsp)
	vblendvpd	%ymm1, %ymm3, %ymm10, %ymm1
	vmovupd	%ymm1, 928(%rsp)
	vmovdqa	.LCPI0_25(%rip), %ymm1          # ymm1 = [28,29,30,31]
	vpcmpgtq	%ymm1, %ymm0, %ymm6
	vmovdqa	.LCPI0_26(%rip), %ymm7          # ymm7 = [29,30,31,32]
	vpcmpgtq	%ymm5, %ymm7, %ymm5
	vpaddq	.LCPI0_27(%rip), %ymm2, %ymm2
	vpsubq	%ymm0, %ymm1, %ymm0
	vpsllq	$6, %ymm0, %ymm0
	vpaddq	%ymm4, %ymm0, %ymm0
	vpandn	%ymm5, %ymm6, %ymm1
	vblendvpd	%ymm1, %ymm2, %ymm0, %ymm0
	vblendvpd	%ymm6, %ymm3, %ymm0, %ymm0
	vmovupd	%ymm0, 960(%rsp)
	vxorpd	%xmm0, %xmm0, %xmm0
	vmovapd	%ymm0, 384(%rsp)
	vmovapd	%ymm0, 352(%rsp)
	vmovapd	%ymm0, 320(%rsp)
	vmovapd	%ymm0, 288(%rsp)
	leaq	288(%rsp), %rdi
	leaq	736(%rsp), %rsi
	leaq	608(%rsp), %rdx
	vzeroupper
	callq	_ZN12_GLOBAL__N_110fold_blockILm64EPKPKhEEvPDv4_xT0_PKS5_
	leaq	63(%r15), %rax
	shrq	$6, %rax
	.p2align	4, 0x90
.LBB0_25:                               # =>This Inner Loop Header: Depth=1
	addq	$1, %rbx
	movl	$1, %edx
	movl	%ebx, %ecx
	shlq	%cl, %rdx
	cmpq	%rax, %rdx
	jb	.LBB0_25
# %bb.26:
	leaq	_ZL15fcs_avx2_powers+8(%rip), %rsi
	leaq	288(%rsp), %rdi
.LBB0_27:
	leaq	608(%rsp), %rdx
	movl	%ebx, %ecx
	callq	_ZN12_GLOBAL__N_110join_lanesEPDv4_xPKjPKS0_i
	movl	%eax, %r13d
	notl	%r13d
	movb	256(%rsp), %cl                  # 1-byte Reload
.LBB0_28:
	testb	%cl, %cl
	jne	.LBB0_33
# %bb.29:
	leaq	(%r12,%r14), %rbx
	addq	%r15, %r12
	notl	%r13d
	movl	%r13d, %ecx
	andl	$15, %ecx
	movl	%r13d, %eax
	shrl	$12, %eax
	movl	%eax, %edx
	andl	$240, %edx
	orl	%ecx, %edx
	vmovd	%edx, %xmm0
	vmovdqa	%ymm0, 416(%rsp)
	movl	%r13d, %ecx
	shrl	$4, %ecx
	andl	$15, %ecx
	movl	%r13d, %edx
	shrl	$16, %edx
	andl	$240, %edx
	orl	%ecx, %edx
	vmovd	%edx, %xmm0
	vmovdqa	%ymm0, 448(%rsp)
	movl	%r13d, %ecx
	shrl	$8, %ecx
	andl	$15, %ecx
	movl	%r13d, %edx
	shrl	$20, %edx
	andl	$240, %edx
	orl	%ecx, %edx
	vmovd	%edx, %xmm0
	vmovdqa	%ymm0, 480(%rsp)
	andl	$15, %eax
	shrl	$24, %r13d
	andl	$-16, %r13d
	orl	%eax, %r13d
	vmovd	%r13d, %xmm0
	vmovdqa	%ymm0, 512(%rsp)
	leaq	416(%rsp), %rdi
	leaq	608(%rsp), %rdx
	movq	%r12, %rsi
	vzeroupper
	callq	_ZN12_GLOBAL__N_110fold_blockILm64EPKhEEvPDv4_xT0_PKS3_
	addq	$2048, %r12                     # imm = 0x800
	cmpq	%rbx, %r12
	je	.LBB0_32
# %bb.30:
	movl	$-1248880750, %eax              # imm = 0xB58F9792
	#APP
	#NO_APP
	movl	%eax, %ecx
	shrl	%ecx
	movl	%eax, %edx
	andl	$1, %edx
	negl	%edx
	andl	$-306674912, %edx               # imm = 0xEDB88320
	xorl	%ecx, %edx
	movl	%edx, %esi
	shrl	%esi
	andl	$1, %ecx
	negl	%ecx
	andl	$-306674912, %ecx               # imm = 0xEDB88320
	xorl	%esi, %ecx
	movl	%ecx, %edi
	shrl	%edi
	andl	$1, %esi
	negl	%esi
	andl	$-306674912, %esi               # imm = 0xEDB88320
	xorl	%edi, %esi
	vmovd	%esi, %xmm0
	vpinsrd	$1, %ecx, %xmm0, %xmm0
	vpinsrd	$2, %edx, %xmm0, %xmm0
	vpinsrd	$3, %eax, %xmm0, %xmm1
	vpsrld	$16, %xmm0, %xmm2
	vpxor	%xmm3, %xmm3, %xmm3
	vpblendw	$136, %xmm3, %xmm1, %xmm4       # xmm4 = xmm1[0,1,2],xmm3[3],xmm1[4,5,6],xmm3[7]
	vpblendd	$10, %xmm4, %xmm2, %xmm2        # xmm2 = xmm2[0],xmm4[1],xmm2[2],xmm4[3]
	vpslld	$8, %xmm2, %xmm4
	vpbroadcastw	.LCPI0_46(%rip), %xmm5  # xmm5 = [255,255,255,255,255,255,255,255]
	vpor	%xmm2, %xmm4, %xmm2
	vpand	%xmm5, %xmm2, %xmm2
	vmovd	%xmm2, %eax
	shll	$4, %eax
	vpblendw	$34, %xmm3, %xmm0, %xmm0        # xmm0 = xmm0[0],xmm3[1],xmm0[2,3,4],xmm3[5],xmm0[6,7]
	vpsrld	$16, %xmm1, %xmm1
	vpblendd	$10, %xmm1, %xmm0, %xmm0        # xmm0 = xmm0[0],xmm1[1],xmm0[2],xmm1[3]
	vpslld	$8, %xmm0, %xmm1
	vpor	%xmm0, %xmm1, %xmm0
	vpand	%xmm5, %xmm0, %xmm0
	vpextrd	$1, %xmm0, %ecx
	shll	$4, %ecx
	vpextrd	$2, %xmm2, %edx
	shll	$4, %edx
	vpsllvd	.LCPI0_47(%rip), %xmm2, %xmm1
	vpinsrd	$0, %eax, %xmm2, %xmm3
	vpinsrd	$2, %edx, %xmm3, %xmm3
	vpblendd	$8, %xmm2, %xmm3, %xmm2         # xmm2 = xmm3[0,1,2],xmm2[3]
	vpor	%xmm2, %xmm1, %xmm1
	vpand	.LCPI0_48(%rip), %xmm1, %xmm1
	vpsllvd	.LCPI0_49(%rip), %xmm0, %xmm2
	vpextrd	$3, %xmm0, %eax
	vpinsrd	$1, %ecx, %xmm0, %xmm3
	shll	$4, %eax
	vpblendd	$4, %xmm0, %xmm3, %xmm0         # xmm0 = xmm3[0,1],xmm0[2],xmm3[3]
	vpinsrd	$3, %eax, %xmm0, %xmm0
	vpor	%xmm0, %xmm2, %xmm0
	vpand	.LCPI0_50(%rip), %xmm0, %xmm0
	vpor	%xmm0, %xmm1, %xmm0
	vinserti128	$1, %xmm0, %ymm0, %ymm0
	vmovdqa	.LCPI0_51(%rip), %ymm1          # ymm1 = [128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0]
	vpshufb	%ymm1, %ymm0, %ymm2
	vmovdqa	.LCPI0_52(%rip), %ymm3          # ymm3 = [128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4]
	vpshufb	%ymm3, %ymm0, %ymm4
	vpxor	%ymm4, %ymm2, %ymm2
	vmovdqa	.LCPI0_53(%rip), %ymm4          # ymm4 = [128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8]
	vpshufb	%ymm4, %ymm0, %ymm5
	vmovdqa	.LCPI0_54(%rip), %ymm6          # ymm6 = [128,128,128,128,128,128,128,128,12,12,12,12,12,12,12,12,128,128,128,128,128,128,128,128,12,12,12,12,12,12,12,12]
	vpshufb	%ymm6, %ymm0, %ymm7
	vpxor	%ymm5, %ymm7, %ymm5
	vpxor	%ymm2, %ymm5, %ymm2
	vmovdqa	%ymm2, 256(%rsp)                # 32-byte Spill
	vpsrld	$8, %ymm0, %ymm2
	vpshufb	%ymm1, %ymm2, %ymm5
	vpshufb	%ymm3, %ymm2, %ymm7
	vpxor	%ymm7, %ymm5, %ymm5
	vpshufb	%ymm4, %ymm2, %ymm7
	vpshufb	%ymm6, %ymm2, %ymm2
	vpxor	%ymm7, %ymm2, %ymm2
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, 32(%rsp)                 # 32-byte Spill
	vpsrld	$16, %ymm0, %ymm2
	vpshufb	%ymm1, %ymm2, %ymm5
	vpshufb	%ymm3, %ymm2, %ymm7
	vpxor	%ymm7, %ymm5, %ymm5
	vpshufb	%ymm4, %ymm2, %ymm7
	vpshufb	%ymm6, %ymm2, %ymm2
	vpxor	%ymm7, %ymm2, %ymm2
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, 224(%rsp)                # 32-byte Spill
	vpsrld	$24, %ymm0, %ymm0
	vpshufb	%ymm1, %ymm0, %ymm1
	vpshufb	%ymm3, %ymm0, %ymm2
	vpxor	%ymm2, %ymm1, %ymm1
	vpshufb	%ymm4, %ymm0, %ymm2
	vpshufb	%ymm6, %ymm0, %ymm0
	vpxor	%ymm2, %ymm0, %ymm0
	vpxor	%ymm1, %ymm0, %ymm0
	vmovdqa	%ymm0, 192(%rsp)                # 32-byte Spill
	vmovaps	608(%rsp), %ymm0
	vmovaps	%ymm0, 160(%rsp)                # 32-byte Spill
	vmovaps	640(%rsp), %ymm0
	vmovaps	%ymm0, 128(%rsp)                # 32-byte Spill
	vmovaps	672(%rsp), %ymm0
	vmovaps	%ymm0, 96(%rsp)                 # 32-byte Spill
	vmovaps	704(%rsp), %ymm0
	vmovaps	%ymm0, 64(%rsp)                 # 32-byte Spill
	subq	%r15, %r14
	addq	$-2048, %r14                    # imm = 0xF800
	leaq	736(%rsp), %r13
	vpbroadcastq	.LCPI0_56(%rip), %ymm0  # ymm0 = [1085102592571150095,1085102592571150095,1085102592571150095,1085102592571150095]
	vmovdqa	%ymm0, (%rsp)                   # 32-byte Spill
	leaq	288(%rsp), %r15
	leaq	608(%rsp), %rbx
	.p2align	4, 0x90
.LBB0_31:                               # =>This Inner Loop Header: Depth=1
	vmovdqa	416(%rsp), %ymm3
	vmovdqa	448(%rsp), %ymm2
	vmovdqa	480(%rsp), %ymm1
	vmovdqa	512(%rsp), %ymm0
	vmovdqa	.LCPI0_55(%rip), %ymm10         # ymm10 = [15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15]
	vpand	%ymm3, %ymm10, %ymm4
	vmovdqa	256(%rsp), %ymm6                # 32-byte Reload
	vpshufb	%ymm4, %ymm6, %ymm5
	vmovdqa	%ymm5, 736(%rsp)
	vmovdqa	32(%rsp), %ymm7                 # 32-byte Reload
	vpshufb	%ymm4, %ymm7, %ymm5
	vmovdqa	%ymm5, 768(%rsp)
	vmovdqa	224(%rsp), %ymm8                # 32-byte Reload
	vpshufb	%ymm4, %ymm8, %ymm5
	vmovdqa	%ymm5, 800(%rsp)
	vmovdqa	192(%rsp), %ymm9                # 32-byte Reload
	vpshufb	%ymm4, %ymm9, %ymm4
	vmovdqa	%ymm4, 832(%rsp)
	vpand	%ymm2, %ymm10, %ymm4
	vpshufb	%ymm4, %ymm6, %ymm5
	vmovdqa	%ymm5, 864(%rsp)
	vpshufb	%ymm4, %ymm7, %ymm5
	vmovdqa	%ymm5, 896(%rsp)
	vpshufb	%ymm4, %ymm8, %ymm5
	vmovdqa	%ymm5, 928(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm4
	vmovdqa	%ymm4, 960(%rsp)
	vpand	%ymm1, %ymm10, %ymm4
	vpshufb	%ymm4, %ymm6, %ymm5
	vmovdqa	%ymm5, 992(%rsp)
	vpshufb	%ymm4, %ymm7, %ymm5
	vmovdqa	%ymm5, 1024(%rsp)
	vpshufb	%ymm4, %ymm8, %ymm5
	vmovdqa	%ymm5, 1056(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm4
	vmovdqa	%ymm4, 1088(%rsp)
	vpand	%ymm0, %ymm10, %ymm4
	vpshufb	%ymm4, %ymm6, %ymm5
	vmovdqa	%ymm5, 1120(%rsp)
	vpshufb	%ymm4, %ymm7, %ymm5
	vmovdqa	%ymm5, 1152(%rsp)
	vpshufb	%ymm4, %ymm8, %ymm5
	vmovdqa	%ymm5, 1184(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm4
	vmovdqa	%ymm4, 1216(%rsp)
	vpsrlw	$4, %ymm3, %ymm3
	vpand	%ymm3, %ymm10, %ymm3
	vpshufb	%ymm3, %ymm6, %ymm4
	vmovdqa	%ymm4, 1248(%rsp)
	vpshufb	%ymm3, %ymm7, %ymm4
	vmovdqa	%ymm4, 1280(%rsp)
	vpshufb	%ymm3, %ymm8, %ymm4
	vmovdqa	%ymm4, 1312(%rsp)
	vpshufb	%ymm3, %ymm9, %ymm3
	vmovdqa	%ymm3, 1344(%rsp)
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm2, %ymm10, %ymm2
	vpshufb	%ymm2, %ymm6, %ymm3
	vmovdqa	%ymm3, 1376(%rsp)
	vpshufb	%ymm2, %ymm7, %ymm3
	vmovdqa	%ymm3, 1408(%rsp)
	vpshufb	%ymm2, %ymm8, %ymm3
	vmovdqa	%ymm3, 1440(%rsp)
	vpshufb	%ymm2, %ymm9, %ymm2
	vmovdqa	%ymm2, 1472(%rsp)
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm1, %ymm10, %ymm1
	vpshufb	%ymm1, %ymm6, %ymm2
	vmovdqa	%ymm2, 1504(%rsp)
	vpshufb	%ymm1, %ymm7, %ymm2
	vmovdqa	%ymm2, 1536(%rsp)
	vpshufb	%ymm1, %ymm8, %ymm2
	vmovdqa	%ymm2, 1568(%rsp)
	vpshufb	%ymm1, %ymm9, %ymm1
	vmovdqa	%ymm1, 1600(%rsp)
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm10, %ymm0
	vpshufb	%ymm0, %ymm6, %ymm1
	vmovdqa	%ymm1, 1632(%rsp)
	vpshufb	%ymm0, %ymm7, %ymm1
	vmovdqa	%ymm1, 1664(%rsp)
	vpshufb	%ymm0, %ymm8, %ymm1
	vmovdqa	%ymm1, 1696(%rsp)
	vpshufb	%ymm0, %ymm9, %ymm0
	vmovdqa	%ymm0, 1728(%rsp)
	#APP
	#NO_APP
	vmovaps	736(%rsp), %ymm0
	vmovaps	768(%rsp), %ymm1
	vmovaps	800(%rsp), %ymm2
	vmovaps	832(%rsp), %ymm3
	vmovaps	%ymm0, 288(%rsp)
	vmovaps	%ymm1, 320(%rsp)
	vmovaps	%ymm2, 352(%rsp)
	vmovaps	%ymm3, 384(%rsp)
	vmovdqa	288(%rsp), %ymm0
	vpsrlw	$4, %ymm0, %ymm1
	vmovdqa	864(%rsp), %ymm2
	vpxor	320(%rsp), %ymm2, %ymm2
	vmovdqa	(%rsp), %ymm11                  # 32-byte Reload
	vpand	%ymm1, %ymm11, %ymm1
	vpand	%ymm0, %ymm10, %ymm0
	vmovdqa	160(%rsp), %ymm6                # 32-byte Reload
	vpshufb	%ymm0, %ymm6, %ymm3
	vpxor	%ymm3, %ymm2, %ymm2
	vmovdqa	896(%rsp), %ymm3
	vpxor	352(%rsp), %ymm3, %ymm3
	vmovdqa	128(%rsp), %ymm7                # 32-byte Reload
	vpshufb	%ymm0, %ymm7, %ymm4
	vpxor	%ymm4, %ymm3, %ymm3
	vmovdqa	928(%rsp), %ymm4
	vpxor	384(%rsp), %ymm4, %ymm4
	vmovdqa	96(%rsp), %ymm8                 # 32-byte Reload
	vpshufb	%ymm0, %ymm8, %ymm5
	vpxor	%ymm5, %ymm4, %ymm4
	vpxor	960(%rsp), %ymm1, %ymm1
	vmovdqa	64(%rsp), %ymm9                 # 32-byte Reload
	vpshufb	%ymm0, %ymm9, %ymm0
	vpxor	%ymm0, %ymm1, %ymm0
	vpsrlw	$4, %ymm2, %ymm1
	vpand	%ymm1, %ymm11, %ymm1
	vpxor	992(%rsp), %ymm3, %ymm3
	vpand	%ymm2, %ymm10, %ymm2
	vpshufb	%ymm2, %ymm6, %ymm5
	vpxor	%ymm5, %ymm3, %ymm3
	vpxor	1024(%rsp), %ymm4, %ymm4
	vpshufb	%ymm2, %ymm7, %ymm5
	vpxor	%ymm5, %ymm4, %ymm4
	vpxor	1056(%rsp), %ymm0, %ymm0
	vpshufb	%ymm2, %ymm8, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vpxor	1088(%rsp), %ymm1, %ymm1
	vpshufb	%ymm2, %ymm9, %ymm2
	vpxor	%ymm2, %ymm1, %ymm1
	vpsrlw	$4, %ymm3, %ymm2
	vpxor	1120(%rsp), %ymm4, %ymm4
	vpand	%ymm2, %ymm11, %ymm2
	vpand	%ymm3, %ymm10, %ymm3
	vpshufb	%ymm3, %ymm6, %ymm5
	vpxor	%ymm5, %ymm4, %ymm4
	vpxor	1152(%rsp), %ymm0, %ymm0
	vpshufb	%ymm3, %ymm7, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vpxor	1184(%rsp), %ymm1, %ymm1
	vpshufb	%ymm3, %ymm8, %ymm5
	vpxor	%ymm5, %ymm1, %ymm1
	vpxor	1216(%rsp), %ymm2, %ymm2
	vpshufb	%ymm3, %ymm9, %ymm3
	vpxor	%ymm3, %ymm2, %ymm2
	vpsrlw	$4, %ymm4, %ymm3
	vpand	%ymm3, %ymm11, %ymm3
	vpxor	1248(%rsp), %ymm0, %ymm0
	vpand	%ymm4, %ymm10, %ymm4
	vpshufb	%ymm4, %ymm6, %ymm5
	vpxor	1280(%rsp), %ymm1, %ymm1
	vpxor	%ymm5, %ymm0, %ymm0
	vpshufb	%ymm4, %ymm7, %ymm5
	vpxor	1312(%rsp), %ymm2, %ymm2
	vpxor	%ymm5, %ymm1, %ymm1
	vpshufb	%ymm4, %ymm8, %ymm5
	vpxor	1344(%rsp), %ymm3, %ymm3
	vpxor	%ymm5, %ymm2, %ymm2
	vpshufb	%ymm4, %ymm9, %ymm4
	vpxor	%ymm4, %ymm3, %ymm3
	vpsrlw	$4, %ymm0, %ymm4
	vpand	%ymm4, %ymm11, %ymm4
	vpxor	1376(%rsp), %ymm1, %ymm1
	vpand	%ymm0, %ymm10, %ymm0
	vpshufb	%ymm0, %ymm6, %ymm5
	vpxor	%ymm5, %ymm1, %ymm1
	vpxor	1408(%rsp), %ymm2, %ymm2
	vpshufb	%ymm0, %ymm7, %ymm5
	vpxor	%ymm5, %ymm2, %ymm2
	vpxor	1440(%rsp), %ymm3, %ymm3
	vpshufb	%ymm0, %ymm8, %ymm5
	vpxor	%ymm5, %ymm3, %ymm3
	vpxor	1472(%rsp), %ymm4, %ymm4
	vpshufb	%ymm0, %ymm9, %ymm0
	vpxor	%ymm0, %ymm4, %ymm0
	vpsrlw	$4, %ymm1, %ymm4
	vpand	%ymm4, %ymm11, %ymm4
	vpxor	1504(%rsp), %ymm2, %ymm2
	vpand	%ymm1, %ymm10, %ymm1
	vpshufb	%ymm1, %ymm6, %ymm5
	vpxor	%ymm5, %ymm2, %ymm2
	vpxor	1536(%rsp), %ymm3, %ymm3
	vpshufb	%ymm1, %ymm7, %ymm5
	vpxor	%ymm5, %ymm3, %ymm3
	vpxor	1568(%rsp), %ymm0, %ymm0
	vpshufb	%ymm1, %ymm8, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vpxor	1600(%rsp), %ymm4, %ymm4
	vpshufb	%ymm1, %ymm9, %ymm1
	vpxor	%ymm1, %ymm4, %ymm1
	vpsrlw	$4, %ymm2, %ymm4
	vpxor	1632(%rsp), %ymm3, %ymm3
	vpand	%ymm4, %ymm11, %ymm4
	vpand	%ymm2, %ymm10, %ymm2
	vpshufb	%ymm2, %ymm6, %ymm5
	vpxor	%ymm5, %ymm3, %ymm3
	vmovdqa	%ymm3, 288(%rsp)
	vpxor	1664(%rsp), %ymm0, %ymm0
	vpshufb	%ymm2, %ymm7, %ymm3
	vpxor	%ymm3, %ymm0, %ymm0
	vmovdqa	%ymm0, 320(%rsp)
	vpxor	1696(%rsp), %ymm1, %ymm0
	vpshufb	%ymm2, %ymm8, %ymm1
	vpxor	%ymm1, %ymm0, %ymm0
	vpxor	1728(%rsp), %ymm4, %ymm1
	vmovdqa	%ymm0, 352(%rsp)
	vpshufb	%ymm2, %ymm9, %ymm0
	vpxor	%ymm0, %ymm1, %ymm0
	vmovdqa	%ymm0, 384(%rsp)
	movq	%r15, %rdi
	movq	%r12, %rsi
	movq	%rbx, %rdx
	vzeroupper
	callq	_ZN12_GLOBAL__N_110fold_blockILm64EPKhEEvPDv4_xT0_PKS3_
	vmovdqa	288(%rsp), %ymm0
	vmovdqa	320(%rsp), %ymm1
	vmovdqa	352(%rsp), %ymm2
	vmovdqa	384(%rsp), %ymm3
	vmovdqa	%ymm3, 512(%rsp)
	vmovdqa	%ymm2, 480(%rsp)
	vmovdqa	%ymm1, 448(%rsp)
	vmovdqa	%ymm0, 416(%rsp)
	addq	$2048, %r12                     # imm = 0x800
	addq	$-2048, %r14                    # imm = 0xF800
	jne	.LBB0_31
.LBB0_32:
	leaq	_ZL15fcs_avx2_powers+8(%rip), %rsi
	leaq	416(%rsp), %rdi
	leaq	608(%rsp), %rdx
	movl	$5, %ecx
	vzeroupper
	callq	_ZN12_GLOBAL__N_110join_lanesEPDv4_xPKjPKS0_i
	movl	%eax, %r13d
	notl	%r13d
.LBB0_33:
	movl	%r13d, %eax
	leaq	-40(%rbp), %rsp
	popq	%rbx
	popq	%r12
	popq	%r13
	popq	%r14
	popq	%r15
	popq	%rbp
	.cfi_def_cfa %rsp, 8
	vzeroupper
	retq
.Lfunc_end0:
	.size	fcs_update_avx2, .Lfunc_end0-fcs_update_avx2
	.cfi_endproc
                                        # -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               # -- Begin function _ZN12_GLOBAL__N_110fold_blockILm64EPKhEEvPDv4_xT0_PKS3_
.LCPI1_0:
	.quad	1085102592571150095             # 0xf0f0f0f0f0f0f0f
	.section	.rodata.cst32,"aM",@progbits,32
	.p2align	5
.LCPI1_1:
	.zero	32,15
	.text
	.p2align	4, 0x90
	.type	_ZN12_GLOBAL__N_110fold_blockILm64EPKhEEvPDv4_xT0_PKS3_,@function
_ZN12_GLOBAL__N_110fold_blockILm64EPKhEEvPDv4_xT0_PKS3_: # @_ZN12_GLOBAL__N_110fold_blockILm64EPKhEEvPDv4_xT0_PKS3_
	.cfi_startproc
# %bb.0:
	subq	$136, %rsp
	.cfi_def_cfa_offset 144
	addq	$1984, %rsi                     # imm = 0x7C0
	movq	$-8, %rax
	vpbroadcastq	.LCPI1_0(%rip), %ymm0   # ymm0 = [1085102592571150095,1085102592571150095,1085102592571150095,1085102592571150095]
	vmovdqu	%ymm0, -128(%rsp)               # 32-byte Spill
	.p2align	4, 0x90
.LBB1_1:                                # =>This Inner Loop Header: Depth=1
	vmovq	-952(%rsi,%rax), %xmm2          # xmm2 = mem[0],zero
	vmovq	-1976(%rsi,%rax), %xmm3         # xmm3 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm3, %ymm10
	vmovq	-888(%rsi,%rax), %xmm3          # xmm3 = mem[0],zero
	vmovq	-1912(%rsi,%rax), %xmm4         # xmm4 = mem[0],zero
	vmovq	-824(%rsi,%rax), %xmm5          # xmm5 = mem[0],zero
	vinserti128	$1, %xmm3, %ymm4, %ymm3
	vmovq	-1848(%rsi,%rax), %xmm4         # xmm4 = mem[0],zero
	vmovq	-760(%rsi,%rax), %xmm6          # xmm6 = mem[0],zero
	vmovq	-1784(%rsi,%rax), %xmm7         # xmm7 = mem[0],zero
	vinserti128	$1, %xmm5, %ymm4, %ymm4
	vinserti128	$1, %xmm6, %ymm7, %ymm5
	vmovq	-696(%rsi,%rax), %xmm6          # xmm6 = mem[0],zero
	vmovq	-1720(%rsi,%rax), %xmm7         # xmm7 = mem[0],zero
	vinserti128	$1, %xmm6, %ymm7, %ymm6
	vmovq	-632(%rsi,%rax), %xmm7          # xmm7 = mem[0],zero
	vmovq	-1656(%rsi,%rax), %xmm8         # xmm8 = mem[0],zero
	vmovq	-568(%rsi,%rax), %xmm1          # xmm1 = mem[0],zero
	vinserti128	$1, %xmm7, %ymm8, %ymm7
	vmovq	-1592(%rsi,%rax), %xmm8         # xmm8 = mem[0],zero
	vmovq	-504(%rsi,%rax), %xmm2          # xmm2 = mem[0],zero
	vmovq	-1528(%rsi,%rax), %xmm11        # xmm11 = mem[0],zero
	vinserti128	$1, %xmm1, %ymm8, %ymm1
	vinserti128	$1, %xmm2, %ymm11, %ymm11
	vmovq	-440(%rsi,%rax), %xmm2          # xmm2 = mem[0],zero
	vmovq	-1464(%rsi,%rax), %xmm8         # xmm8 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm8, %ymm12
	vmovq	-376(%rsi,%rax), %xmm2          # xmm2 = mem[0],zero
	vmovq	-1400(%rsi,%rax), %xmm8         # xmm8 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm8, %ymm13
	vpunpcklbw	%ymm3, %ymm10, %ymm3    # ymm3 = ymm10[0],ymm3[0],ymm10[1],ymm3[1],ymm10[2],ymm3[2],ymm10[3],ymm3[3],ymm10[4],ymm3[4],ymm10[5],ymm3[5],ymm10[6],ymm3[6],ymm10[7],ymm3[7],ymm10[16],ymm3[16],ymm10[17],ymm3[17],ymm10[18],ymm3[18],ymm10[19],ymm3[19],ymm10[20],ymm3[20],ymm10[21],ymm3[21],ymm10[22],ymm3[22],ymm10[23],ymm3[23]
	vmovdqu	%ymm3, -96(%rsp)                # 32-byte Spill
	vmovq	-312(%rsi,%rax), %xmm2          # xmm2 = mem[0],zero
	vmovq	-1336(%rsi,%rax), %xmm8         # xmm8 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm8, %ymm10
	vpunpcklbw	%ymm5, %ymm4, %ymm8     # ymm8 = ymm4[0],ymm5[0],ymm4[1],ymm5[1],ymm4[2],ymm5[2],ymm4[3],ymm5[3],ymm4[4],ymm5[4],ymm4[5],ymm5[5],ymm4[6],ymm5[6],ymm4[7],ymm5[7],ymm4[16],ymm5[16],ymm4[17],ymm5[17],ymm4[18],ymm5[18],ymm4[19],ymm5[19],ymm4[20],ymm5[20],ymm4[21],ymm5[21],ymm4[22],ymm5[22],ymm4[23],ymm5[23]
	vmovq	-248(%rsi,%rax), %xmm2          # xmm2 = mem[0],zero
	vmovq	-1272(%rsi,%rax), %xmm4         # xmm4 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm4, %ymm14
	vpunpcklbw	%ymm7, %ymm6, %ymm2     # ymm2 = ymm6[0],ymm7[0],ymm6[1],ymm7[1],ymm6[2],ymm7[2],ymm6[3],ymm7[3],ymm6[4],ymm7[4],ymm6[5],ymm7[5],ymm6[6],ymm7[6],ymm6[7],ymm7[7],ymm6[16],ymm7[16],ymm6[17],ymm7[17],ymm6[18],ymm7[18],ymm6[19],ymm7[19],ymm6[20],ymm7[20],ymm6[21],ymm7[21],ymm6[22],ymm7[22],ymm6[23],ymm7[23]
	vmovdqu	%ymm2, -64(%rsp)                # 32-byte Spill
	vmovq	-184(%rsi,%rax), %xmm4          # xmm4 = mem[0],zero
	vmovq	-1208(%rsi,%rax), %xmm5         # xmm5 = mem[0],zero
	vinserti128	$1, %xmm4, %ymm5, %ymm6
	vpunpcklbw	%ymm11, %ymm1, %ymm4    # ymm4 = ymm1[0],ymm11[0],ymm1[1],ymm11[1],ymm1[2],ymm11[2],ymm1[3],ymm11[3],ymm1[4],ymm11[4],ymm1[5],ymm11[5],ymm1[6],ymm11[6],ymm1[7],ymm11[7],ymm1[16],ymm11[16],ymm1[17],ymm11[17],ymm1[18],ymm11[18],ymm1[19],ymm11[19],ymm1[20],ymm11[20],ymm1[21],ymm11[21],ymm1[22],ymm11[22],ymm1[23],ymm11[23]
	vmovdqu	%ymm4, -32(%rsp)                # 32-byte Spill
	vmovq	-120(%rsi,%rax), %xmm1          # xmm1 = mem[0],zero
	vmovq	-1144(%rsi,%rax), %xmm5         # xmm5 = mem[0],zero
	vinserti128	$1, %xmm1, %ymm5, %ymm7
	vpunpcklbw	%ymm13, %ymm12, %ymm5   # ymm5 = ymm12[0],ymm13[0],ymm12[1],ymm13[1],ymm12[2],ymm13[2],ymm12[3],ymm13[3],ymm12[4],ymm13[4],ymm12[5],ymm13[5],ymm12[6],ymm13[6],ymm12[7],ymm13[7],ymm12[16],ymm13[16],ymm12[17],ymm13[17],ymm12[18],ymm13[18],ymm12[19],ymm13[19],ymm12[20],ymm13[20],ymm12[21],ymm13[21],ymm12[22],ymm13[22],ymm12[23],ymm13[23]
	vmovdqu	%ymm5, (%rsp)                   # 32-byte Spill
	vmovq	-56(%rsi,%rax), %xmm1           # xmm1 = mem[0],zero
	vmovq	-1080(%rsi,%rax), %xmm11        # xmm11 = mem[0],zero
	vinserti128	$1, %xmm1, %ymm11, %ymm11
	vpunpcklbw	%ymm14, %ymm10, %ymm9   # ymm9 = ymm10[0],ymm14[0],ymm10[1],ymm14[1],ymm10[2],ymm14[2],ymm10[3],ymm14[3],ymm10[4],ymm14[4],ymm10[5],ymm14[5],ymm10[6],ymm14[6],ymm10[7],ymm14[7],ymm10[16],ymm14[16],ymm10[17],ymm14[17],ymm10[18],ymm14[18],ymm10[19],ymm14[19],ymm10[20],ymm14[20],ymm10[21],ymm14[21],ymm10[22],ymm14[22],ymm10[23],ymm14[23]
	vmovdqu	%ymm9, 32(%rsp)                 # 32-byte Spill
	vmovq	8(%rsi,%rax), %xmm0             # xmm0 = mem[0],zero
	vmovq	-1016(%rsi,%rax), %xmm10        # xmm10 = mem[0],zero
	vinserti128	$1, %xmm0, %ymm10, %ymm0
	vpunpcklbw	%ymm7, %ymm6, %ymm6     # ymm6 = ymm6[0],ymm7[0],ymm6[1],ymm7[1],ymm6[2],ymm7[2],ymm6[3],ymm7[3],ymm6[4],ymm7[4],ymm6[5],ymm7[5],ymm6[6],ymm7[6],ymm6[7],ymm7[7],ymm6[16],ymm7[16],ymm6[17],ymm7[17],ymm6[18],ymm7[18],ymm6[19],ymm7[19],ymm6[20],ymm7[20],ymm6[21],ymm7[21],ymm6[22],ymm7[22],ymm6[23],ymm7[23]
	vmovdqu	%ymm6, 64(%rsp)                 # 32-byte Spill
	vpunpcklbw	%ymm0, %ymm11, %ymm0    # ymm0 = ymm11[0],ymm0[0],ymm11[1],ymm0[1],ymm11[2],ymm0[2],ymm11[3],ymm0[3],ymm11[4],ymm0[4],ymm11[5],ymm0[5],ymm11[6],ymm0[6],ymm11[7],ymm0[7],ymm11[16],ymm0[16],ymm11[17],ymm0[17],ymm11[18],ymm0[18],ymm11[19],ymm0[19],ymm11[20],ymm0[20],ymm11[21],ymm0[21],ymm11[22],ymm0[22],ymm11[23],ymm0[23]
	vmovdqu	%ymm0, 96(%rsp)                 # 32-byte Spill
	vpunpcklwd	%ymm8, %ymm3, %ymm12    # ymm12 = ymm3[0],ymm8[0],ymm3[1],ymm8[1],ymm3[2],ymm8[2],ymm3[3],ymm8[3],ymm3[8],ymm8[8],ymm3[9],ymm8[9],ymm3[10],ymm8[10],ymm3[11],ymm8[11]
	vpunpcklwd	%ymm4, %ymm2, %ymm1     # ymm1 = ymm2[0],ymm4[0],ymm2[1],ymm4[1],ymm2[2],ymm4[2],ymm2[3],ymm4[3],ymm2[8],ymm4[8],ymm2[9],ymm4[9],ymm2[10],ymm4[10],ymm2[11],ymm4[11]
	vpunpcklwd	%ymm9, %ymm5, %ymm10    # ymm10 = ymm5[0],ymm9[0],ymm5[1],ymm9[1],ymm5[2],ymm9[2],ymm5[3],ymm9[3],ymm5[8],ymm9[8],ymm5[9],ymm9[9],ymm5[10],ymm9[10],ymm5[11],ymm9[11]
	vpunpcklwd	%ymm0, %ymm6, %ymm11    # ymm11 = ymm6[0],ymm0[0],ymm6[1],ymm0[1],ymm6[2],ymm0[2],ymm6[3],ymm0[3],ymm6[8],ymm0[8],ymm6[9],ymm0[9],ymm6[10],ymm0[10],ymm6[11],ymm0[11]
	vpunpckldq	%ymm1, %ymm12, %ymm14   # ymm14 = ymm12[0],ymm1[0],ymm12[1],ymm1[1],ymm12[4],ymm1[4],ymm12[5],ymm1[5]
	vpunpckldq	%ymm11, %ymm10, %ymm15  # ymm15 = ymm10[0],ymm11[0],ymm10[1],ymm11[1],ymm10[4],ymm11[4],ymm10[5],ymm11[5]
	vpunpcklqdq	%ymm15, %ymm14, %ymm0   # ymm0 = ymm14[0],ymm15[0],ymm14[2],ymm15[2]
	vmovdqa	(%rdi), %ymm9
	vpxor	%ymm0, %ymm9, %ymm2
	vmovdqa	.LCPI1_1(%rip), %ymm7           # ymm7 = [15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15]
	vpand	%ymm7, %ymm2, %ymm2
	vmovdqa	(%rdx), %ymm3
	vpshufb	%ymm2, %ymm3, %ymm3
	vpxor	32(%rdi), %ymm3, %ymm3
	vmovdqa	%ymm3, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm2, %ymm4, %ymm4
	vpxor	64(%rdi), %ymm4, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm2, %ymm5, %ymm5
	vpxor	96(%rdi), %ymm5, %ymm5
	vmovdqa	%ymm5, 64(%rdi)
	vmovdqa	96(%rdx), %ymm6
	vpshufb	%ymm2, %ymm6, %ymm2
	vpsrlw	$4, %ymm9, %ymm6
	vmovdqu	-128(%rsp), %ymm13              # 32-byte Reload
	vpand	%ymm6, %ymm13, %ymm6
	vpxor	%ymm2, %ymm6, %ymm2
	vmovdqa	%ymm2, 96(%rdi)
	vpsrlw	$4, %ymm0, %ymm0
	vpxor	%ymm0, %ymm3, %ymm0
	vpand	%ymm7, %ymm0, %ymm0
	vmovdqa	(%rdx), %ymm6
	vpshufb	%ymm0, %ymm6, %ymm6
	vpxor	%ymm6, %ymm4, %ymm4
	vmovdqa	%ymm4, (%rdi)
	vmovdqa	32(%rdx), %ymm6
	vpshufb	%ymm0, %ymm6, %ymm6
	vpxor	%ymm6, %ymm5, %ymm5
	vmovdqa	%ymm5, 32(%rdi)
	vmovdqa	64(%rdx), %ymm6
	vpshufb	%ymm0, %ymm6, %ymm6
	vpxor	%ymm6, %ymm2, %ymm2
	vpunpckhdq	%ymm1, %ymm12, %ymm12   # ymm12 = ymm12[2],ymm1[2],ymm12[3],ymm1[3],ymm12[6],ymm1[6],ymm12[7],ymm1[7]
	vmovdqa	%ymm2, 64(%rdi)
	vmovdqa	96(%rdx), %ymm6
	vpshufb	%ymm0, %ymm6, %ymm0
	vpsrlw	$4, %ymm3, %ymm3
	vpand	%ymm3, %ymm13, %ymm3
	vpxor	%ymm0, %ymm3, %ymm0
	vpunpckhqdq	%ymm15, %ymm14, %ymm3   # ymm3 = ymm14[1],ymm15[1],ymm14[3],ymm15[3]
	vmovdqa	%ymm0, 96(%rdi)
	vpxor	%ymm3, %ymm4, %ymm6
	vpand	%ymm7, %ymm6, %ymm6
	vmovdqa	(%rdx), %ymm9
	vpshufb	%ymm6, %ymm9, %ymm9
	vpxor	%ymm5, %ymm9, %ymm5
	vmovdqa	%ymm5, (%rdi)
	vmovdqa	32(%rdx), %ymm9
	vpshufb	%ymm6, %ymm9, %ymm9
	vpxor	%ymm2, %ymm9, %ymm2
	vmovdqa	%ymm2, 32(%rdi)
	vmovdqa	64(%rdx), %ymm9
	vpshufb	%ymm6, %ymm9, %ymm9
	vpxor	%ymm0, %ymm9, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm9
	vpshufb	%ymm6, %ymm9, %ymm6
	vpsrlw	$4, %ymm4, %ymm4
	vpand	%ymm4, %ymm13, %ymm4
	vpxor	%ymm6, %ymm4, %ymm4
	vmovdqa	%ymm4, 96(%rdi)
	vpsrlw	$4, %ymm3, %ymm3
	vpxor	%ymm3, %ymm5, %ymm3
	vpand	%ymm7, %ymm3, %ymm3
	vmovdqa	(%rdx), %ymm6
	vpshufb	%ymm3, %ymm6, %ymm6
	vpxor	%ymm6, %ymm2, %ymm2
	vmovdqa	%ymm2, (%rdi)
	vmovdqa	32(%rdx), %ymm6
	vpshufb	%ymm3, %ymm6, %ymm6
	vpxor	%ymm6, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm6
	vpshufb	%ymm3, %ymm6, %ymm6
	vpxor	%ymm6, %ymm4, %ymm4
	vmovdqa	%ymm4, 64(%rdi)
	vmovdqa	96(%rdx), %ymm6
	vpshufb	%ymm3, %ymm6, %ymm3
	vpsrlw	$4, %ymm5, %ymm5
	vpand	%ymm5, %ymm13, %ymm5
	vpunpckhdq	%ymm11, %ymm10, %ymm10  # ymm10 = ymm10[2],ymm11[2],ymm10[3],ymm11[3],ymm10[6],ymm11[6],ymm10[7],ymm11[7]
	vpxor	%ymm3, %ymm5, %ymm3
	vmovdqa	%ymm3, 96(%rdi)
	vpunpcklqdq	%ymm10, %ymm12, %ymm5   # ymm5 = ymm12[0],ymm10[0],ymm12[2],ymm10[2]
	vpxor	%ymm5, %ymm2, %ymm6
	vpand	%ymm7, %ymm6, %ymm6
	vmovdqa	%ymm7, %ymm14
	vmovdqa	(%rdx), %ymm9
	vpshufb	%ymm6, %ymm9, %ymm9
	vpxor	%ymm0, %ymm9, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm9
	vpshufb	%ymm6, %ymm9, %ymm9
	vpxor	%ymm4, %ymm9, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm9
	vpshufb	%ymm6, %ymm9, %ymm9
	vpxor	%ymm3, %ymm9, %ymm3
	vmovdqa	%ymm3, 64(%rdi)
	vmovdqa	96(%rdx), %ymm9
	vpshufb	%ymm6, %ymm9, %ymm6
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm2, %ymm13, %ymm2
	vpxor	%ymm6, %ymm2, %ymm2
	vmovdqa	%ymm2, 96(%rdi)
	vpsrlw	$4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm5
	vmovdqa	(%rdx), %ymm6
	vpand	%ymm7, %ymm5, %ymm5
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm4, %ymm4
	vmovdqa	%ymm4, (%rdi)
	vmovdqa	32(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm3, %ymm3
	vmovdqa	%ymm3, 32(%rdi)
	vmovdqa	64(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm2, %ymm2
	vmovdqa	%ymm2, 64(%rdi)
	vmovdqa	96(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm5
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpunpckhqdq	%ymm10, %ymm12, %ymm5   # ymm5 = ymm12[1],ymm10[1],ymm12[3],ymm10[3]
	vpxor	%ymm5, %ymm4, %ymm6
	vmovdqa	(%rdx), %ymm9
	vpand	%ymm7, %ymm6, %ymm6
	vpshufb	%ymm6, %ymm9, %ymm9
	vpxor	%ymm3, %ymm9, %ymm9
	vmovdqa	%ymm9, (%rdi)
	vmovdqa	32(%rdx), %ymm3
	vpshufb	%ymm6, %ymm3, %ymm3
	vpxor	%ymm3, %ymm2, %ymm2
	vmovdqa	%ymm2, 32(%rdi)
	vmovdqa	64(%rdx), %ymm3
	vpshufb	%ymm6, %ymm3, %ymm3
	vpxor	%ymm3, %ymm0, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqu	-96(%rsp), %ymm1                # 32-byte Reload
	vpunpckhwd	%ymm8, %ymm1, %ymm3     # ymm3 = ymm1[4],ymm8[4],ymm1[5],ymm8[5],ymm1[6],ymm8[6],ymm1[7],ymm8[7],ymm1[12],ymm8[12],ymm1[13],ymm8[13],ymm1[14],ymm8[14],ymm1[15],ymm8[15]
	vmovdqa	96(%rdx), %ymm8
	vpshufb	%ymm6, %ymm8, %ymm6
	vpsrlw	$4, %ymm4, %ymm4
	vpand	%ymm4, %ymm13, %ymm4
	vpxor	%ymm6, %ymm4, %ymm4
	vmovdqa	%ymm4, 96(%rdi)
	vpsrlw	$4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm9, %ymm5
	vmovdqa	(%rdx), %ymm6
	vpand	%ymm7, %ymm5, %ymm5
	vpshufb	%ymm5, %ymm6, %ymm6
	vmovdqu	-64(%rsp), %ymm1                # 32-byte Reload
	vpunpckhwd	-32(%rsp), %ymm1, %ymm8 # 32-byte Folded Reload
                                        # ymm8 = ymm1[4],mem[4],ymm1[5],mem[5],ymm1[6],mem[6],ymm1[7],mem[7],ymm1[12],mem[12],ymm1[13],mem[13],ymm1[14],mem[14],ymm1[15],mem[15]
	vpxor	%ymm6, %ymm2, %ymm10
	vmovdqa	%ymm10, (%rdi)
	vmovdqa	32(%rdx), %ymm6
	vmovdqu	(%rsp), %ymm1                   # 32-byte Reload
	vpunpckhwd	32(%rsp), %ymm1, %ymm2  # 32-byte Folded Reload
                                        # ymm2 = ymm1[4],mem[4],ymm1[5],mem[5],ymm1[6],mem[6],ymm1[7],mem[7],ymm1[12],mem[12],ymm1[13],mem[13],ymm1[14],mem[14],ymm1[15],mem[15]
	vpshufb	%ymm5, %ymm6, %ymm1
	vpxor	%ymm1, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vpsrlw	$4, %ymm9, %ymm1
	vmovdqa	64(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm4, %ymm9
	vpand	%ymm1, %ymm13, %ymm1
	vmovdqa	%ymm9, 64(%rdi)
	vmovdqa	96(%rdx), %ymm4
	vpshufb	%ymm5, %ymm4, %ymm5
	vmovdqu	64(%rsp), %ymm4                 # 32-byte Reload
	vpunpckhwd	96(%rsp), %ymm4, %ymm4  # 32-byte Folded Reload
                                        # ymm4 = ymm4[4],mem[4],ymm4[5],mem[5],ymm4[6],mem[6],ymm4[7],mem[7],ymm4[12],mem[12],ymm4[13],mem[13],ymm4[14],mem[14],ymm4[15],mem[15]
	vpxor	%ymm5, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpunpckldq	%ymm8, %ymm3, %ymm5     # ymm5 = ymm3[0],ymm8[0],ymm3[1],ymm8[1],ymm3[4],ymm8[4],ymm3[5],ymm8[5]
	vpunpckldq	%ymm4, %ymm2, %ymm6     # ymm6 = ymm2[0],ymm4[0],ymm2[1],ymm4[1],ymm2[4],ymm4[4],ymm2[5],ymm4[5]
	vpunpcklqdq	%ymm6, %ymm5, %ymm7     # ymm7 = ymm5[0],ymm6[0],ymm5[2],ymm6[2]
	vpxor	%ymm7, %ymm10, %ymm11
	vmovdqa	(%rdx), %ymm12
	vpand	%ymm14, %ymm11, %ymm11
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm0, %ymm12, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm12, %ymm9, %ymm9
	vmovdqa	%ymm9, 32(%rdi)
	vmovdqa	64(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm1, %ymm12, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqa	96(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm11
	vpsrlw	$4, %ymm10, %ymm10
	vpand	%ymm13, %ymm10, %ymm10
	vpxor	%ymm11, %ymm10, %ymm10
	vmovdqa	%ymm10, 96(%rdi)
	vpsrlw	$4, %ymm7, %ymm7
	vmovdqa	(%rdx), %ymm11
	vpxor	%ymm7, %ymm0, %ymm7
	vmovdqa	%ymm14, %ymm12
	vpand	%ymm7, %ymm14, %ymm7
	vpshufb	%ymm7, %ymm11, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vmovdqa	%ymm9, (%rdi)
	vmovdqa	32(%rdx), %ymm11
	vpshufb	%ymm7, %ymm11, %ymm11
	vpxor	%ymm1, %ymm11, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm11
	vpshufb	%ymm7, %ymm11, %ymm11
	vpxor	%ymm11, %ymm10, %ymm10
	vmovdqa	%ymm10, 64(%rdi)
	vmovdqa	96(%rdx), %ymm11
	vpshufb	%ymm7, %ymm11, %ymm7
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm7, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpunpckhqdq	%ymm6, %ymm5, %ymm5     # ymm5 = ymm5[1],ymm6[1],ymm5[3],ymm6[3]
	vpxor	%ymm5, %ymm9, %ymm6
	vmovdqa	(%rdx), %ymm7
	vpand	%ymm6, %ymm14, %ymm6
	vmovdqa	%ymm14, %ymm11
	vpshufb	%ymm6, %ymm7, %ymm7
	vpxor	%ymm7, %ymm1, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm7
	vpshufb	%ymm6, %ymm7, %ymm7
	vpxor	%ymm7, %ymm10, %ymm7
	vmovdqa	%ymm7, 32(%rdi)
	vmovdqa	64(%rdx), %ymm10
	vpshufb	%ymm6, %ymm10, %ymm10
	vpxor	%ymm0, %ymm10, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm10
	vpshufb	%ymm6, %ymm10, %ymm6
	vpsrlw	$4, %ymm9, %ymm9
	vpand	%ymm13, %ymm9, %ymm9
	vpxor	%ymm6, %ymm9, %ymm6
	vmovdqa	%ymm6, 96(%rdi)
	vpunpckhdq	%ymm8, %ymm3, %ymm3     # ymm3 = ymm3[2],ymm8[2],ymm3[3],ymm8[3],ymm3[6],ymm8[6],ymm3[7],ymm8[7]
	vpsrlw	$4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm1, %ymm5
	vmovdqa	(%rdx), %ymm8
	vpand	%ymm5, %ymm14, %ymm5
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm7, %ymm8, %ymm7
	vmovdqa	%ymm7, (%rdi)
	vmovdqa	32(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm0, %ymm8, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vpsrlw	$4, %ymm1, %ymm1
	vmovdqa	64(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm6, %ymm8, %ymm6
	vpand	%ymm1, %ymm13, %ymm1
	vmovdqa	%ymm6, 64(%rdi)
	vmovdqa	96(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm5
	vpunpckhdq	%ymm4, %ymm2, %ymm2     # ymm2 = ymm2[2],ymm4[2],ymm2[3],ymm4[3],ymm2[6],ymm4[6],ymm2[7],ymm4[7]
	vpxor	%ymm5, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpunpcklqdq	%ymm2, %ymm3, %ymm4     # ymm4 = ymm3[0],ymm2[0],ymm3[2],ymm2[2]
	vpxor	%ymm4, %ymm7, %ymm5
	vmovdqa	(%rdx), %ymm8
	vpand	%ymm5, %ymm14, %ymm5
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm0, %ymm8, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm6, %ymm8, %ymm6
	vmovdqa	%ymm6, 32(%rdi)
	vmovdqa	64(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm1, %ymm8, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqa	96(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm5
	vpsrlw	$4, %ymm7, %ymm7
	vpand	%ymm7, %ymm13, %ymm7
	vpxor	%ymm5, %ymm7, %ymm5
	vmovdqa	%ymm5, 96(%rdi)
	vpsrlw	$4, %ymm4, %ymm4
	vpxor	%ymm4, %ymm0, %ymm4
	vmovdqa	(%rdx), %ymm7
	vpand	%ymm4, %ymm14, %ymm4
	vpshufb	%ymm4, %ymm7, %ymm7
	vpxor	%ymm7, %ymm6, %ymm6
	vmovdqa	%ymm6, (%rdi)
	vmovdqa	32(%rdx), %ymm7
	vpshufb	%ymm4, %ymm7, %ymm7
	vpxor	%ymm7, %ymm1, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm7
	vpshufb	%ymm4, %ymm7, %ymm7
	vpxor	%ymm7, %ymm5, %ymm5
	vmovdqa	%ymm5, 64(%rdi)
	vmovdqa	96(%rdx), %ymm7
	vpshufb	%ymm4, %ymm7, %ymm4
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm4, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpunpckhqdq	%ymm2, %ymm3, %ymm2     # ymm2 = ymm3[1],ymm2[1],ymm3[3],ymm2[3]
	vpxor	%ymm2, %ymm6, %ymm3
	vmovdqa	(%rdx), %ymm4
	vpand	%ymm3, %ymm14, %ymm3
	vpshufb	%ymm3, %ymm4, %ymm4
	vpxor	%ymm4, %ymm1, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm3, %ymm4, %ymm4
	vpxor	%ymm4, %ymm5, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm3
	vpsrlw	$4, %ymm6, %ymm5
	vpand	%ymm5, %ymm13, %ymm5
	vpxor	%ymm3, %ymm5, %ymm3
	vmovdqa	%ymm3, 96(%rdi)
	vpsrlw	$4, %ymm2, %ymm2
	vmovdqa	(%rdx), %ymm5
	vpxor	%ymm2, %ymm1, %ymm2
	vpand	%ymm2, %ymm14, %ymm2
	vpshufb	%ymm2, %ymm5, %ymm5
	vpxor	%ymm5, %ymm4, %ymm4
	vmovdqa	%ymm4, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm2, %ymm4, %ymm4
	vpxor	%ymm4, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm0
	vpshufb	%ymm2, %ymm0, %ymm0
	vpxor	%ymm0, %ymm3, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm0
	vpshufb	%ymm2, %ymm0, %ymm0
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm1, %ymm13, %ymm1
	vpxor	%ymm0, %ymm1, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	addq	$8, %rax
	cmpq	$56, %rax
	jb	.LBB1_1
# %bb.2:
	addq	$136, %rsp
	.cfi_def_cfa_offset 8
	vzeroupper
	retq
.Lfunc_end1:
	.size	_ZN12_GLOBAL__N_110fold_blockILm64EPKhEEvPDv4_xT0_PKS3_, .Lfunc_end1-_ZN12_GLOBAL__N_110fold_blockILm64EPKhEEvPDv4_xT0_PKS3_
	.cfi_endproc
                                        # -- End function
	.section	.rodata,"a",@progbits
	.p2align	1                               # -- Begin function _ZN12_GLOBAL__N_110join_lanesEPDv4_xPKjPKS0_i
.LCPI2_0:
	.short	255                             # 0xff
	.section	.rodata.cst16,"aM",@progbits,16
	.p2align	4
.LCPI2_1:
	.long	8                               # 0x8
	.long	4                               # 0x4
	.long	8                               # 0x8
	.long	4                               # 0x4
.LCPI2_2:
	.long	4042322160                      # 0xf0f0f0f0
	.long	252645135                       # 0xf0f0f0f
	.long	4042322160                      # 0xf0f0f0f0
	.long	252645135                       # 0xf0f0f0f
.LCPI2_3:
	.long	4                               # 0x4
	.long	8                               # 0x8
	.long	4                               # 0x4
	.long	8                               # 0x8
.LCPI2_4:
	.long	252645135                       # 0xf0f0f0f
	.long	4042322160                      # 0xf0f0f0f0
	.long	252645135                       # 0xf0f0f0f
	.long	4042322160                      # 0xf0f0f0f0
	.section	.rodata.cst32,"aM",@progbits,32
	.p2align	5
.LCPI2_5:
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
	.byte	128                             # 0x80
	.byte	0                               # 0x0
.LCPI2_6:
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	4                               # 0x4
	.byte	4                               # 0x4
.LCPI2_7:
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
	.byte	8                               # 0x8
.LCPI2_8:
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	128                             # 0x80
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
	.byte	12                              # 0xc
.LCPI2_9:
	.zero	32,15
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3
.LCPI2_10:
	.quad	1085102592571150095             # 0xf0f0f0f0f0f0f0f
.LCPI2_11:
	.quad	252645135                       # 0xf0f0f0f
	.text
	.p2align	4, 0x90
	.type	_ZN12_GLOBAL__N_110join_lanesEPDv4_xPKjPKS0_i,@function
_ZN12_GLOBAL__N_110join_lanesEPDv4_xPKjPKS0_i: # @_ZN12_GLOBAL__N_110join_lanesEPDv4_xPKjPKS0_i
	.cfi_startproc
# %bb.0:
	pushq	%rbp
	.cfi_def_cfa_offset 16
	.cfi_offset %rbp, -16
	movq	%rsp, %rbp
	.cfi_def_cfa_register %rbp
	andq	$-32, %rsp
	subq	$1344, %rsp                     # imm = 0x540
	testl	%ecx, %ecx
	jle	.LBB2_5
# %bb.1:
	movl	(%rsi), %r8d
	#APP
	#NO_APP
	movl	%r8d, %r10d
	shrl	%r10d
	movl	%r8d, %r9d
	andl	$1, %r9d
	negl	%r9d
	andl	$-306674912, %r9d               # imm = 0xEDB88320
	xorl	%r10d, %r9d
	movl	%r9d, %eax
	shrl	%eax
	andl	$1, %r10d
	negl	%r10d
	andl	$-306674912, %r10d              # imm = 0xEDB88320
	xorl	%eax, %r10d
	movl	%r10d, %r11d
	shrl	%r11d
	andl	$1, %eax
	negl	%eax
	andl	$-306674912, %eax               # imm = 0xEDB88320
	xorl	%r11d, %eax
	vmovd	%eax, %xmm0
	vpinsrd	$1, %r10d, %xmm0, %xmm0
	vpinsrd	$2, %r9d, %xmm0, %xmm0
	vpinsrd	$3, %r8d, %xmm0, %xmm1
	vpsrld	$16, %xmm0, %xmm2
	vpxor	%xmm6, %xmm6, %xmm6
	vpblendw	$136, %xmm6, %xmm1, %xmm3       # xmm3 = xmm1[0,1,2],xmm6[3],xmm1[4,5,6],xmm6[7]
	vpblendd	$10, %xmm3, %xmm2, %xmm2        # xmm2 = xmm2[0],xmm3[1],xmm2[2],xmm3[3]
	vpslld	$8, %xmm2, %xmm3
	vpor	%xmm2, %xmm3, %xmm2
	vpbroadcastw	.LCPI2_0(%rip), %xmm5   # xmm5 = [255,255,255,255,255,255,255,255]
	vpand	%xmm5, %xmm2, %xmm2
	vmovd	%xmm2, %r9d
	vpblendw	$34, %xmm6, %xmm0, %xmm0        # xmm0 = xmm0[0],xmm6[1],xmm0[2,3,4],xmm6[5],xmm0[6,7]
	vpsrld	$16, %xmm1, %xmm1
	vpblendd	$10, %xmm1, %xmm0, %xmm0        # xmm0 = xmm0[0],xmm1[1],xmm0[2],xmm1[3]
	vpslld	$8, %xmm0, %xmm1
	vpor	%xmm0, %xmm1, %xmm0
	vpand	%xmm5, %xmm0, %xmm0
	vpextrd	$1, %xmm0, %r8d
	vpextrd	$2, %xmm2, %eax
	shll	$4, %r9d
	shll	$4, %eax
	vpsllvd	.LCPI2_1(%rip), %xmm2, %xmm1
	vpinsrd	$0, %r9d, %xmm2, %xmm3
	vpinsrd	$2, %eax, %xmm3, %xmm3
	vpblendd	$8, %xmm2, %xmm3, %xmm2         # xmm2 = xmm3[0,1,2],xmm2[3]
	vpor	%xmm2, %xmm1, %xmm1
	vpand	.LCPI2_2(%rip), %xmm1, %xmm1
	vpsllvd	.LCPI2_3(%rip), %xmm0, %xmm2
	vpextrd	$3, %xmm0, %eax
	shll	$4, %r8d
	shll	$4, %eax
	vpinsrd	$1, %r8d, %xmm0, %xmm3
	vpblendd	$4, %xmm0, %xmm3, %xmm0         # xmm0 = xmm3[0,1],xmm0[2],xmm3[3]
	vpinsrd	$3, %eax, %xmm0, %xmm0
	vpor	%xmm0, %xmm2, %xmm0
	vpand	.LCPI2_4(%rip), %xmm0, %xmm0
	vpor	%xmm0, %xmm1, %xmm0
	vinserti128	$1, %xmm0, %ymm0, %ymm1
	vmovdqa	.LCPI2_5(%rip), %ymm13          # ymm13 = [128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0]
	vpshufb	%ymm13, %ymm1, %ymm2
	vmovdqa	.LCPI2_6(%rip), %ymm0           # ymm0 = [128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4]
	vpshufb	%ymm0, %ymm1, %ymm3
	vpxor	%ymm3, %ymm2, %ymm7
	vmovdqa	.LCPI2_7(%rip), %ymm11          # ymm11 = [128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8]
	vpshufb	%ymm11, %ymm1, %ymm8
	vmovdqa	.LCPI2_8(%rip), %ymm12          # ymm12 = [128,128,128,128,128,128,128,128,12,12,12,12,12,12,12,12,128,128,128,128,128,128,128,128,12,12,12,12,12,12,12,12]
	vpshufb	%ymm12, %ymm1, %ymm9
	vpxor	%ymm8, %ymm9, %ymm8
	vpxor	%ymm7, %ymm8, %ymm7
	vpsrld	$8, %ymm1, %ymm8
	vpshufb	%ymm13, %ymm8, %ymm9
	vpshufb	%ymm0, %ymm8, %ymm10
	vpxor	%ymm10, %ymm9, %ymm9
	vpshufb	%ymm11, %ymm8, %ymm10
	vpshufb	%ymm12, %ymm8, %ymm8
	vpxor	%ymm10, %ymm8, %ymm8
	vpxor	%ymm9, %ymm8, %ymm14
	vpsrld	$16, %ymm1, %ymm8
	vpshufb	%ymm13, %ymm8, %ymm9
	vpshufb	%ymm0, %ymm8, %ymm10
	vpxor	%ymm10, %ymm9, %ymm9
	vpshufb	%ymm11, %ymm8, %ymm10
	vpshufb	%ymm12, %ymm8, %ymm8
	vpxor	%ymm10, %ymm8, %ymm8
	vpxor	%ymm9, %ymm8, %ymm15
	vpsrld	$24, %ymm1, %ymm1
	vpshufb	%ymm13, %ymm1, %ymm8
	vpshufb	%ymm0, %ymm1, %ymm9
	vpxor	%ymm9, %ymm8, %ymm8
	vpshufb	%ymm11, %ymm1, %ymm9
	vpshufb	%ymm12, %ymm1, %ymm1
	vpxor	%ymm1, %ymm9, %ymm1
	vpxor	%ymm1, %ymm8, %ymm1
	cmpl	$1, %ecx
	jne	.LBB2_6
# %bb.2:
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
	jmp	.LBB2_3
.LBB2_5:
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm7
                                        # implicit-def: $ymm14
                                        # implicit-def: $ymm15
                                        # implicit-def: $ymm1
.LBB2_3:
                                        # implicit-def: $ymm13
                                        # implicit-def: $ymm12
                                        # implicit-def: $ymm11
.LBB2_4:
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
.LBB2_8:
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
.LBB2_11:
	vmovdqa	(%rdi), %ymm2
	vmovdqa	.LCPI2_9(%rip), %ymm0           # ymm0 = [15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15]
	vpand	%ymm0, %ymm2, %ymm3
	vpshufb	%ymm3, %ymm7, %ymm4
	vmovdqa	%ymm4, (%rsp)
	vpshufb	%ymm3, %ymm14, %ymm4
	vmovdqa	%ymm4, 32(%rsp)
	vpshufb	%ymm3, %ymm15, %ymm4
	vmovdqa	%ymm4, 64(%rsp)
	vpshufb	%ymm3, %ymm1, %ymm3
	vmovdqa	%ymm3, 96(%rsp)
	vmovdqa	32(%rdi), %ymm3
	vpand	%ymm0, %ymm3, %ymm4
	vpshufb	%ymm4, %ymm7, %ymm5
	vmovdqa	%ymm5, 128(%rsp)
	vpshufb	%ymm4, %ymm14, %ymm5
	vmovdqa	%ymm5, 160(%rsp)
	vpshufb	%ymm4, %ymm15, %ymm5
	vmovdqa	%ymm5, 192(%rsp)
	vpshufb	%ymm4, %ymm1, %ymm4
	vmovdqa	%ymm4, 224(%rsp)
	vmovdqa	64(%rdi), %ymm5
	vpand	%ymm0, %ymm5, %ymm4
	vpshufb	%ymm4, %ymm7, %ymm6
	vmovdqa	%ymm6, 256(%rsp)
	vpshufb	%ymm4, %ymm14, %ymm6
	vmovdqa	%ymm6, 288(%rsp)
	vpshufb	%ymm4, %ymm15, %ymm6
	vmovdqa	%ymm6, 320(%rsp)
	vpshufb	%ymm4, %ymm1, %ymm4
	vmovdqa	%ymm4, 352(%rsp)
	vmovdqa	96(%rdi), %ymm4
	vpand	%ymm0, %ymm4, %ymm6
	vpshufb	%ymm6, %ymm7, %ymm8
	vmovdqa	%ymm8, 384(%rsp)
	vpshufb	%ymm6, %ymm14, %ymm8
	vmovdqa	%ymm8, 416(%rsp)
	vpshufb	%ymm6, %ymm15, %ymm8
	vmovdqa	%ymm8, 448(%rsp)
	vpshufb	%ymm6, %ymm1, %ymm6
	vmovdqa	%ymm6, 480(%rsp)
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm0, %ymm2, %ymm2
	vpshufb	%ymm2, %ymm7, %ymm6
	vmovdqa	%ymm6, 512(%rsp)
	vpshufb	%ymm2, %ymm14, %ymm6
	vmovdqa	%ymm6, 544(%rsp)
	vpshufb	%ymm2, %ymm15, %ymm6
	vmovdqa	%ymm6, 576(%rsp)
	vpshufb	%ymm2, %ymm1, %ymm2
	vmovdqa	%ymm2, 608(%rsp)
	vpsrlw	$4, %ymm3, %ymm2
	vpand	%ymm0, %ymm2, %ymm2
	vpshufb	%ymm2, %ymm7, %ymm3
	vmovdqa	%ymm3, 640(%rsp)
	vpshufb	%ymm2, %ymm14, %ymm3
	vmovdqa	%ymm3, 672(%rsp)
	vpshufb	%ymm2, %ymm15, %ymm3
	vmovdqa	%ymm3, 704(%rsp)
	vpshufb	%ymm2, %ymm1, %ymm2
	vmovdqa	%ymm2, 736(%rsp)
	vpsrlw	$4, %ymm5, %ymm2
	vpand	%ymm0, %ymm2, %ymm2
	vpshufb	%ymm2, %ymm7, %ymm3
	vmovdqa	%ymm3, 768(%rsp)
	vpshufb	%ymm2, %ymm14, %ymm3
	vmovdqa	%ymm3, 800(%rsp)
	vpshufb	%ymm2, %ymm15, %ymm3
	vmovdqa	%ymm3, 832(%rsp)
	vpshufb	%ymm2, %ymm1, %ymm2
	vmovdqa	%ymm2, 864(%rsp)
	vpsrlw	$4, %ymm4, %ymm2
	vpand	%ymm0, %ymm2, %ymm2
	vpshufb	%ymm2, %ymm7, %ymm3
	vmovdqa	%ymm3, 896(%rsp)
	vpshufb	%ymm2, %ymm14, %ymm3
	vmovdqa	%ymm3, 928(%rsp)
	vpshufb	%ymm2, %ymm15, %ymm3
	vmovdqa	%ymm3, 960(%rsp)
	vpshufb	%ymm2, %ymm1, %ymm1
	vmovdqa	%ymm1, 992(%rsp)
	movq	%rsp, %rax
	#APP
	#NO_APP
	vmovdqa	(%rsp), %ymm1
	vmovdqa	128(%rsp), %ymm2
	vmovdqa	160(%rsp), %ymm4
	vmovdqa	192(%rsp), %ymm6
	vpsrlw	$4, %ymm1, %ymm3
	vpbroadcastq	.LCPI2_10(%rip), %ymm7  # ymm7 = [1085102592571150095,1085102592571150095,1085102592571150095,1085102592571150095]
	vpand	%ymm7, %ymm3, %ymm8
	vpxor	32(%rsp), %ymm2, %ymm14
	vpand	%ymm0, %ymm1, %ymm15
	vmovdqa	(%rdx), %ymm5
	vmovdqa	32(%rdx), %ymm3
	vmovdqa	64(%rdx), %ymm2
	vmovdqa	96(%rdx), %ymm1
	vpshufb	%ymm15, %ymm5, %ymm9
	vpxor	%ymm9, %ymm14, %ymm9
	vpxor	64(%rsp), %ymm4, %ymm4
	vpshufb	%ymm15, %ymm3, %ymm14
	vpxor	%ymm4, %ymm14, %ymm4
	vpxor	96(%rsp), %ymm6, %ymm6
	vpshufb	%ymm15, %ymm2, %ymm14
	vpxor	%ymm6, %ymm14, %ymm6
	vpxor	224(%rsp), %ymm8, %ymm8
	vpshufb	%ymm15, %ymm1, %ymm14
	vpxor	%ymm14, %ymm8, %ymm8
	vpsrlw	$4, %ymm9, %ymm14
	vpxor	256(%rsp), %ymm4, %ymm4
	vpand	%ymm7, %ymm14, %ymm14
	vpand	%ymm0, %ymm9, %ymm9
	vpshufb	%ymm9, %ymm5, %ymm15
	vpxor	%ymm4, %ymm15, %ymm4
	vpxor	288(%rsp), %ymm6, %ymm6
	vpshufb	%ymm9, %ymm3, %ymm15
	vpxor	%ymm6, %ymm15, %ymm6
	vpxor	320(%rsp), %ymm8, %ymm8
	vpshufb	%ymm9, %ymm2, %ymm15
	vpxor	%ymm15, %ymm8, %ymm8
	vpxor	352(%rsp), %ymm14, %ymm14
	vpshufb	%ymm9, %ymm1, %ymm9
	vpxor	%ymm9, %ymm14, %ymm9
	vpsrlw	$4, %ymm4, %ymm14
	vpand	%ymm7, %ymm14, %ymm14
	vpxor	384(%rsp), %ymm6, %ymm6
	vpand	%ymm0, %ymm4, %ymm4
	vpshufb	%ymm4, %ymm5, %ymm15
	vpxor	416(%rsp), %ymm8, %ymm8
	vpxor	%ymm6, %ymm15, %ymm6
	vpshufb	%ymm4, %ymm3, %ymm15
	vpxor	448(%rsp), %ymm9, %ymm9
	vpxor	%ymm15, %ymm8, %ymm8
	vpshufb	%ymm4, %ymm2, %ymm15
	vpxor	480(%rsp), %ymm14, %ymm14
	vpxor	%ymm15, %ymm9, %ymm9
	vpshufb	%ymm4, %ymm1, %ymm4
	vpxor	%ymm4, %ymm14, %ymm4
	vpsrlw	$4, %ymm6, %ymm14
	vpand	%ymm7, %ymm14, %ymm14
	vpxor	512(%rsp), %ymm8, %ymm8
	vpand	%ymm0, %ymm6, %ymm6
	vpshufb	%ymm6, %ymm5, %ymm15
	vpxor	%ymm15, %ymm8, %ymm8
	vpxor	544(%rsp), %ymm9, %ymm9
	vpshufb	%ymm6, %ymm3, %ymm15
	vpxor	%ymm15, %ymm9, %ymm9
	vpxor	576(%rsp), %ymm4, %ymm4
	vpshufb	%ymm6, %ymm2, %ymm15
	vpxor	%ymm4, %ymm15, %ymm4
	vpxor	608(%rsp), %ymm14, %ymm14
	vpshufb	%ymm6, %ymm1, %ymm6
	vpxor	%ymm6, %ymm14, %ymm6
	vpsrlw	$4, %ymm8, %ymm14
	vpand	%ymm7, %ymm14, %ymm14
	vpxor	640(%rsp), %ymm9, %ymm9
	vpand	%ymm0, %ymm8, %ymm8
	vpshufb	%ymm8, %ymm5, %ymm15
	vpxor	%ymm15, %ymm9, %ymm9
	vpxor	672(%rsp), %ymm4, %ymm4
	vpshufb	%ymm8, %ymm3, %ymm15
	vpxor	%ymm4, %ymm15, %ymm4
	vpxor	704(%rsp), %ymm6, %ymm6
	vpshufb	%ymm8, %ymm2, %ymm15
	vpxor	%ymm6, %ymm15, %ymm6
	vpxor	736(%rsp), %ymm14, %ymm14
	vpshufb	%ymm8, %ymm1, %ymm8
	vpxor	%ymm8, %ymm14, %ymm8
	vpsrlw	$4, %ymm9, %ymm14
	vpxor	768(%rsp), %ymm4, %ymm4
	vpand	%ymm7, %ymm14, %ymm14
	vpand	%ymm0, %ymm9, %ymm9
	vpshufb	%ymm9, %ymm5, %ymm15
	vpxor	%ymm4, %ymm15, %ymm4
	vpxor	800(%rsp), %ymm6, %ymm6
	vpshufb	%ymm9, %ymm3, %ymm15
	vpxor	%ymm6, %ymm15, %ymm6
	vpxor	832(%rsp), %ymm8, %ymm8
	vpshufb	%ymm9, %ymm2, %ymm15
	vpxor	%ymm15, %ymm8, %ymm8
	vpxor	864(%rsp), %ymm14, %ymm14
	vpshufb	%ymm9, %ymm1, %ymm9
	vpxor	%ymm9, %ymm14, %ymm9
	vpsrlw	$4, %ymm4, %ymm14
	vpand	%ymm7, %ymm14, %ymm14
	vpxor	896(%rsp), %ymm6, %ymm6
	vpand	%ymm0, %ymm4, %ymm4
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	928(%rsp), %ymm8, %ymm8
	vpxor	%ymm5, %ymm6, %ymm5
	vpshufb	%ymm4, %ymm3, %ymm3
	vpxor	960(%rsp), %ymm9, %ymm6
	vpxor	%ymm3, %ymm8, %ymm3
	vpshufb	%ymm4, %ymm2, %ymm2
	vpxor	992(%rsp), %ymm14, %ymm8
	vpxor	%ymm2, %ymm6, %ymm2
	vpshufb	%ymm4, %ymm1, %ymm1
	vpxor	%ymm1, %ymm8, %ymm1
	vpsllw	$8, %ymm5, %ymm4
	vpxor	(%rdi), %ymm4, %ymm5
	vmovdqa	%ymm5, (%rdi)
	vpsllw	$8, %ymm3, %ymm3
	vpxor	32(%rdi), %ymm3, %ymm3
	vmovdqa	%ymm3, 32(%rdi)
	vpsllw	$8, %ymm2, %ymm2
	vpxor	64(%rdi), %ymm2, %ymm2
	vmovdqa	%ymm2, 64(%rdi)
	vpsllw	$8, %ymm1, %ymm1
	vpxor	96(%rdi), %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	cmpl	$2, %ecx
	jl	.LBB2_15
# %bb.12:
	vpand	%ymm0, %ymm5, %ymm4
	vmovdqa	1280(%rsp), %ymm8               # 32-byte Reload
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, (%rsp)
	vpshufb	%ymm4, %ymm11, %ymm6
	vmovdqa	%ymm6, 32(%rsp)
	vpshufb	%ymm4, %ymm12, %ymm6
	vmovdqa	%ymm6, 64(%rsp)
	vpshufb	%ymm4, %ymm13, %ymm4
	vmovdqa	%ymm4, 96(%rsp)
	vpand	%ymm0, %ymm3, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, 128(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm6
	vmovdqa	%ymm6, 160(%rsp)
	vpshufb	%ymm4, %ymm12, %ymm6
	vmovdqa	%ymm6, 192(%rsp)
	vpshufb	%ymm4, %ymm13, %ymm4
	vmovdqa	%ymm4, 224(%rsp)
	vpand	%ymm0, %ymm2, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, 256(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm6
	vmovdqa	%ymm6, 288(%rsp)
	vpshufb	%ymm4, %ymm12, %ymm6
	vmovdqa	%ymm6, 320(%rsp)
	vpshufb	%ymm4, %ymm13, %ymm4
	vmovdqa	%ymm4, 352(%rsp)
	vpand	%ymm0, %ymm1, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, 384(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm6
	vmovdqa	%ymm6, 416(%rsp)
	vpshufb	%ymm4, %ymm12, %ymm6
	vmovdqa	%ymm6, 448(%rsp)
	vpshufb	%ymm4, %ymm13, %ymm4
	vmovdqa	%ymm4, 480(%rsp)
	vpsrlw	$4, %ymm5, %ymm4
	vpand	%ymm0, %ymm4, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm5
	vmovdqa	%ymm5, 512(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm5
	vmovdqa	%ymm5, 544(%rsp)
	vpshufb	%ymm4, %ymm12, %ymm5
	vmovdqa	%ymm5, 576(%rsp)
	vpshufb	%ymm4, %ymm13, %ymm4
	vmovdqa	%ymm4, 608(%rsp)
	vpsrlw	$4, %ymm3, %ymm3
	vpand	%ymm0, %ymm3, %ymm3
	vpshufb	%ymm3, %ymm8, %ymm4
	vmovdqa	%ymm4, 640(%rsp)
	vpshufb	%ymm3, %ymm11, %ymm4
	vmovdqa	%ymm4, 672(%rsp)
	vpshufb	%ymm3, %ymm12, %ymm4
	vmovdqa	%ymm4, 704(%rsp)
	vpshufb	%ymm3, %ymm13, %ymm3
	vmovdqa	%ymm3, 736(%rsp)
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm0, %ymm2, %ymm2
	vpshufb	%ymm2, %ymm8, %ymm3
	vmovdqa	%ymm3, 768(%rsp)
	vpshufb	%ymm2, %ymm11, %ymm3
	vmovdqa	%ymm3, 800(%rsp)
	vpshufb	%ymm2, %ymm12, %ymm3
	vmovdqa	%ymm3, 832(%rsp)
	vpshufb	%ymm2, %ymm13, %ymm2
	vmovdqa	%ymm2, 864(%rsp)
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm0, %ymm1, %ymm1
	vpshufb	%ymm1, %ymm8, %ymm2
	vmovdqa	%ymm2, 896(%rsp)
	vpshufb	%ymm1, %ymm11, %ymm2
	vmovdqa	%ymm2, 928(%rsp)
	vpshufb	%ymm1, %ymm12, %ymm2
	vmovdqa	%ymm2, 960(%rsp)
	vpshufb	%ymm1, %ymm13, %ymm1
	vmovdqa	%ymm1, 992(%rsp)
	#APP
	#NO_APP
	vmovdqa	(%rsp), %ymm1
	vmovdqa	128(%rsp), %ymm2
	vmovdqa	160(%rsp), %ymm4
	vmovdqa	192(%rsp), %ymm6
	vpsrlw	$4, %ymm1, %ymm3
	vpand	%ymm7, %ymm3, %ymm8
	vpxor	32(%rsp), %ymm2, %ymm9
	vpand	%ymm0, %ymm1, %ymm10
	vmovdqa	(%rdx), %ymm5
	vmovdqa	32(%rdx), %ymm3
	vmovdqa	64(%rdx), %ymm2
	vmovdqa	96(%rdx), %ymm1
	vpshufb	%ymm10, %ymm5, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vpxor	64(%rsp), %ymm4, %ymm4
	vpshufb	%ymm10, %ymm3, %ymm11
	vpxor	%ymm4, %ymm11, %ymm4
	vpxor	96(%rsp), %ymm6, %ymm6
	vpshufb	%ymm10, %ymm2, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	224(%rsp), %ymm8, %ymm8
	vpshufb	%ymm10, %ymm1, %ymm10
	vpxor	%ymm10, %ymm8, %ymm8
	vpsrlw	$4, %ymm9, %ymm10
	vpxor	256(%rsp), %ymm4, %ymm4
	vpand	%ymm7, %ymm10, %ymm10
	vpand	%ymm0, %ymm9, %ymm9
	vpshufb	%ymm9, %ymm5, %ymm11
	vpxor	%ymm4, %ymm11, %ymm4
	vpxor	288(%rsp), %ymm6, %ymm6
	vpshufb	%ymm9, %ymm3, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	320(%rsp), %ymm8, %ymm8
	vpshufb	%ymm9, %ymm2, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vpxor	352(%rsp), %ymm10, %ymm10
	vpshufb	%ymm9, %ymm1, %ymm9
	vpxor	%ymm9, %ymm10, %ymm9
	vpsrlw	$4, %ymm4, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	384(%rsp), %ymm6, %ymm6
	vpand	%ymm0, %ymm4, %ymm4
	vpshufb	%ymm4, %ymm5, %ymm11
	vpxor	416(%rsp), %ymm8, %ymm8
	vpxor	%ymm6, %ymm11, %ymm6
	vpshufb	%ymm4, %ymm3, %ymm11
	vpxor	448(%rsp), %ymm9, %ymm9
	vpxor	%ymm11, %ymm8, %ymm8
	vpshufb	%ymm4, %ymm2, %ymm11
	vpxor	480(%rsp), %ymm10, %ymm10
	vpxor	%ymm11, %ymm9, %ymm9
	vpshufb	%ymm4, %ymm1, %ymm4
	vpxor	%ymm4, %ymm10, %ymm4
	vpsrlw	$4, %ymm6, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	512(%rsp), %ymm8, %ymm8
	vpand	%ymm0, %ymm6, %ymm6
	vpshufb	%ymm6, %ymm5, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vpxor	544(%rsp), %ymm9, %ymm9
	vpshufb	%ymm6, %ymm3, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vpxor	576(%rsp), %ymm4, %ymm4
	vpshufb	%ymm6, %ymm2, %ymm11
	vpxor	%ymm4, %ymm11, %ymm4
	vpxor	608(%rsp), %ymm10, %ymm10
	vpshufb	%ymm6, %ymm1, %ymm6
	vpxor	%ymm6, %ymm10, %ymm6
	vpsrlw	$4, %ymm8, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	640(%rsp), %ymm9, %ymm9
	vpand	%ymm0, %ymm8, %ymm8
	vpshufb	%ymm8, %ymm5, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vpxor	672(%rsp), %ymm4, %ymm4
	vpshufb	%ymm8, %ymm3, %ymm11
	vpxor	%ymm4, %ymm11, %ymm4
	vpxor	704(%rsp), %ymm6, %ymm6
	vpshufb	%ymm8, %ymm2, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	736(%rsp), %ymm10, %ymm10
	vpshufb	%ymm8, %ymm1, %ymm8
	vpxor	%ymm8, %ymm10, %ymm8
	vpsrlw	$4, %ymm9, %ymm10
	vpxor	768(%rsp), %ymm4, %ymm4
	vpand	%ymm7, %ymm10, %ymm10
	vpand	%ymm0, %ymm9, %ymm9
	vpshufb	%ymm9, %ymm5, %ymm11
	vpxor	%ymm4, %ymm11, %ymm4
	vpxor	800(%rsp), %ymm6, %ymm6
	vpshufb	%ymm9, %ymm3, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	832(%rsp), %ymm8, %ymm8
	vpshufb	%ymm9, %ymm2, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vpxor	864(%rsp), %ymm10, %ymm10
	vpshufb	%ymm9, %ymm1, %ymm9
	vpxor	%ymm9, %ymm10, %ymm9
	vpsrlw	$4, %ymm4, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	896(%rsp), %ymm6, %ymm6
	vpand	%ymm0, %ymm4, %ymm4
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	928(%rsp), %ymm8, %ymm8
	vpxor	%ymm5, %ymm6, %ymm5
	vpshufb	%ymm4, %ymm3, %ymm3
	vpxor	960(%rsp), %ymm9, %ymm6
	vpxor	%ymm3, %ymm8, %ymm3
	vpshufb	%ymm4, %ymm2, %ymm2
	vpxor	992(%rsp), %ymm10, %ymm8
	vpxor	%ymm2, %ymm6, %ymm2
	vpshufb	%ymm4, %ymm1, %ymm1
	vpxor	%ymm1, %ymm8, %ymm1
	vpslld	$16, %ymm5, %ymm4
	vpxor	(%rdi), %ymm4, %ymm5
	vmovdqa	%ymm5, (%rdi)
	vpslld	$16, %ymm3, %ymm3
	vpxor	32(%rdi), %ymm3, %ymm3
	vmovdqa	%ymm3, 32(%rdi)
	vpslld	$16, %ymm2, %ymm2
	vpxor	64(%rdi), %ymm2, %ymm2
	vmovdqa	%ymm2, 64(%rdi)
	vpslld	$16, %ymm1, %ymm1
	vpxor	96(%rdi), %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	cmpl	$2, %ecx
	je	.LBB2_15
# %bb.13:
	vpand	%ymm0, %ymm5, %ymm4
	vmovdqa	1248(%rsp), %ymm8               # 32-byte Reload
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, (%rsp)
	vmovdqa	1216(%rsp), %ymm9               # 32-byte Reload
	vpshufb	%ymm4, %ymm9, %ymm6
	vmovdqa	%ymm6, 32(%rsp)
	vmovdqa	1184(%rsp), %ymm10              # 32-byte Reload
	vpshufb	%ymm4, %ymm10, %ymm6
	vmovdqa	%ymm6, 64(%rsp)
	vmovdqa	1152(%rsp), %ymm11              # 32-byte Reload
	vpshufb	%ymm4, %ymm11, %ymm4
	vmovdqa	%ymm4, 96(%rsp)
	vpand	%ymm0, %ymm3, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, 128(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm6
	vmovdqa	%ymm6, 160(%rsp)
	vpshufb	%ymm4, %ymm10, %ymm6
	vmovdqa	%ymm6, 192(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm4
	vmovdqa	%ymm4, 224(%rsp)
	vpand	%ymm0, %ymm2, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, 256(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm6
	vmovdqa	%ymm6, 288(%rsp)
	vpshufb	%ymm4, %ymm10, %ymm6
	vmovdqa	%ymm6, 320(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm4
	vmovdqa	%ymm4, 352(%rsp)
	vpand	%ymm0, %ymm1, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, 384(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm6
	vmovdqa	%ymm6, 416(%rsp)
	vpshufb	%ymm4, %ymm10, %ymm6
	vmovdqa	%ymm6, 448(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm4
	vmovdqa	%ymm4, 480(%rsp)
	vpsrlw	$4, %ymm5, %ymm4
	vpand	%ymm0, %ymm4, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm5
	vmovdqa	%ymm5, 512(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm5
	vmovdqa	%ymm5, 544(%rsp)
	vpshufb	%ymm4, %ymm10, %ymm5
	vmovdqa	%ymm5, 576(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm4
	vmovdqa	%ymm4, 608(%rsp)
	vpsrlw	$4, %ymm3, %ymm3
	vpand	%ymm0, %ymm3, %ymm3
	vpshufb	%ymm3, %ymm8, %ymm4
	vmovdqa	%ymm4, 640(%rsp)
	vpshufb	%ymm3, %ymm9, %ymm4
	vmovdqa	%ymm4, 672(%rsp)
	vpshufb	%ymm3, %ymm10, %ymm4
	vmovdqa	%ymm4, 704(%rsp)
	vpshufb	%ymm3, %ymm11, %ymm3
	vmovdqa	%ymm3, 736(%rsp)
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm0, %ymm2, %ymm2
	vpshufb	%ymm2, %ymm8, %ymm3
	vmovdqa	%ymm3, 768(%rsp)
	vpshufb	%ymm2, %ymm9, %ymm3
	vmovdqa	%ymm3, 800(%rsp)
	vpshufb	%ymm2, %ymm10, %ymm3
	vmovdqa	%ymm3, 832(%rsp)
	vpshufb	%ymm2, %ymm11, %ymm2
	vmovdqa	%ymm2, 864(%rsp)
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm0, %ymm1, %ymm1
	vpshufb	%ymm1, %ymm8, %ymm2
	vmovdqa	%ymm2, 896(%rsp)
	vpshufb	%ymm1, %ymm9, %ymm2
	vmovdqa	%ymm2, 928(%rsp)
	vpshufb	%ymm1, %ymm10, %ymm2
	vmovdqa	%ymm2, 960(%rsp)
	vpshufb	%ymm1, %ymm11, %ymm1
	vmovdqa	%ymm1, 992(%rsp)
	#APP
	#NO_APP
	vmovdqa	(%rsp), %ymm1
	vmovdqa	128(%rsp), %ymm2
	vmovdqa	160(%rsp), %ymm4
	vmovdqa	192(%rsp), %ymm6
	vpsrlw	$4, %ymm1, %ymm3
	vpand	%ymm7, %ymm3, %ymm8
	vpxor	32(%rsp), %ymm2, %ymm9
	vpand	%ymm0, %ymm1, %ymm10
	vmovdqa	(%rdx), %ymm5
	vmovdqa	32(%rdx), %ymm3
	vmovdqa	64(%rdx), %ymm2
	vmovdqa	96(%rdx), %ymm1
	vpshufb	%ymm10, %ymm5, %ymm11
	vpxor	64(%rsp), %ymm4, %ymm4
	vpxor	%ymm11, %ymm9, %ymm9
	vpshufb	%ymm10, %ymm3, %ymm11
	vpxor	96(%rsp), %ymm6, %ymm6
	vpxor	%ymm4, %ymm11, %ymm4
	vpshufb	%ymm10, %ymm2, %ymm11
	vpxor	224(%rsp), %ymm8, %ymm8
	vpxor	%ymm6, %ymm11, %ymm6
	vpshufb	%ymm10, %ymm1, %ymm10
	vpxor	%ymm10, %ymm8, %ymm8
	vpsrlw	$4, %ymm9, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	256(%rsp), %ymm4, %ymm4
	vpand	%ymm0, %ymm9, %ymm9
	vpshufb	%ymm9, %ymm5, %ymm11
	vpxor	%ymm4, %ymm11, %ymm4
	vpxor	288(%rsp), %ymm6, %ymm6
	vpshufb	%ymm9, %ymm3, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	320(%rsp), %ymm8, %ymm8
	vpshufb	%ymm9, %ymm2, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vpxor	352(%rsp), %ymm10, %ymm10
	vpshufb	%ymm9, %ymm1, %ymm9
	vpxor	%ymm9, %ymm10, %ymm9
	vpsrlw	$4, %ymm4, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	384(%rsp), %ymm6, %ymm6
	vpand	%ymm0, %ymm4, %ymm4
	vpshufb	%ymm4, %ymm5, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	416(%rsp), %ymm8, %ymm8
	vpshufb	%ymm4, %ymm3, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vpxor	448(%rsp), %ymm9, %ymm9
	vpshufb	%ymm4, %ymm2, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vpxor	480(%rsp), %ymm10, %ymm10
	vpshufb	%ymm4, %ymm1, %ymm4
	vpxor	%ymm4, %ymm10, %ymm4
	vpsrlw	$4, %ymm6, %ymm10
	vpxor	512(%rsp), %ymm8, %ymm8
	vpand	%ymm7, %ymm10, %ymm10
	vpand	%ymm0, %ymm6, %ymm6
	vpshufb	%ymm6, %ymm5, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vpxor	544(%rsp), %ymm9, %ymm9
	vpshufb	%ymm6, %ymm3, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vpxor	576(%rsp), %ymm4, %ymm4
	vpshufb	%ymm6, %ymm2, %ymm11
	vpxor	%ymm4, %ymm11, %ymm4
	vpxor	608(%rsp), %ymm10, %ymm10
	vpshufb	%ymm6, %ymm1, %ymm6
	vpxor	%ymm6, %ymm10, %ymm6
	vpsrlw	$4, %ymm8, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	640(%rsp), %ymm9, %ymm9
	vpand	%ymm0, %ymm8, %ymm8
	vpshufb	%ymm8, %ymm5, %ymm11
	vpxor	672(%rsp), %ymm4, %ymm4
	vpxor	%ymm11, %ymm9, %ymm9
	vpshufb	%ymm8, %ymm3, %ymm11
	vpxor	704(%rsp), %ymm6, %ymm6
	vpxor	%ymm4, %ymm11, %ymm4
	vpshufb	%ymm8, %ymm2, %ymm11
	vpxor	736(%rsp), %ymm10, %ymm10
	vpxor	%ymm6, %ymm11, %ymm6
	vpshufb	%ymm8, %ymm1, %ymm8
	vpxor	%ymm8, %ymm10, %ymm8
	vpsrlw	$4, %ymm9, %ymm10
	vpbroadcastq	.LCPI2_11(%rip), %ymm11 # ymm11 = [252645135,252645135,252645135,252645135]
	vpxor	768(%rsp), %ymm4, %ymm4
	vpand	%ymm11, %ymm10, %ymm10
	vpand	%ymm0, %ymm9, %ymm9
	vpshufb	%ymm9, %ymm5, %ymm12
	vpxor	%ymm4, %ymm12, %ymm4
	vpxor	800(%rsp), %ymm6, %ymm6
	vpshufb	%ymm9, %ymm3, %ymm12
	vpxor	%ymm6, %ymm12, %ymm6
	vpxor	832(%rsp), %ymm8, %ymm8
	vpshufb	%ymm9, %ymm2, %ymm12
	vpxor	%ymm12, %ymm8, %ymm8
	vpxor	864(%rsp), %ymm10, %ymm10
	vpshufb	%ymm9, %ymm1, %ymm9
	vpxor	%ymm9, %ymm10, %ymm9
	vpsrlw	$4, %ymm4, %ymm10
	vpand	%ymm11, %ymm10, %ymm10
	vpxor	896(%rsp), %ymm6, %ymm6
	vpand	%ymm0, %ymm4, %ymm4
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	928(%rsp), %ymm8, %ymm8
	vpxor	%ymm5, %ymm6, %ymm5
	vpshufb	%ymm4, %ymm3, %ymm3
	vpxor	960(%rsp), %ymm9, %ymm6
	vpxor	%ymm3, %ymm8, %ymm3
	vpshufb	%ymm4, %ymm2, %ymm2
	vpxor	992(%rsp), %ymm10, %ymm8
	vpxor	%ymm2, %ymm6, %ymm2
	vpshufb	%ymm4, %ymm1, %ymm1
	vpxor	%ymm1, %ymm8, %ymm1
	vpsllq	$32, %ymm5, %ymm4
	vpxor	(%rdi), %ymm4, %ymm5
	vmovdqa	%ymm5, (%rdi)
	vpsllq	$32, %ymm3, %ymm3
	vpxor	32(%rdi), %ymm3, %ymm3
	vmovdqa	%ymm3, 32(%rdi)
	vpsllq	$32, %ymm2, %ymm2
	vpxor	64(%rdi), %ymm2, %ymm2
	vmovdqa	%ymm2, 64(%rdi)
	vpsllq	$32, %ymm1, %ymm1
	vpxor	96(%rdi), %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	cmpl	$4, %ecx
	jb	.LBB2_15
# %bb.14:
	vpand	%ymm0, %ymm5, %ymm4
	vmovdqa	1120(%rsp), %ymm8               # 32-byte Reload
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, (%rsp)
	vmovdqa	1088(%rsp), %ymm9               # 32-byte Reload
	vpshufb	%ymm4, %ymm9, %ymm6
	vmovdqa	%ymm6, 32(%rsp)
	vmovdqa	1056(%rsp), %ymm10              # 32-byte Reload
	vpshufb	%ymm4, %ymm10, %ymm6
	vmovdqa	%ymm6, 64(%rsp)
	vmovdqa	1024(%rsp), %ymm11              # 32-byte Reload
	vpshufb	%ymm4, %ymm11, %ymm4
	vmovdqa	%ymm4, 96(%rsp)
	vpand	%ymm0, %ymm3, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, 128(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm6
	vmovdqa	%ymm6, 160(%rsp)
	vpshufb	%ymm4, %ymm10, %ymm6
	vmovdqa	%ymm6, 192(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm4
	vmovdqa	%ymm4, 224(%rsp)
	vpand	%ymm0, %ymm2, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, 256(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm6
	vmovdqa	%ymm6, 288(%rsp)
	vpshufb	%ymm4, %ymm10, %ymm6
	vmovdqa	%ymm6, 320(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm4
	vmovdqa	%ymm4, 352(%rsp)
	vpand	%ymm0, %ymm1, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm6
	vmovdqa	%ymm6, 384(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm6
	vmovdqa	%ymm6, 416(%rsp)
	vpshufb	%ymm4, %ymm10, %ymm6
	vmovdqa	%ymm6, 448(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm4
	vmovdqa	%ymm4, 480(%rsp)
	vpsrlw	$4, %ymm5, %ymm4
	vpand	%ymm0, %ymm4, %ymm4
	vpshufb	%ymm4, %ymm8, %ymm5
	vmovdqa	%ymm5, 512(%rsp)
	vpshufb	%ymm4, %ymm9, %ymm5
	vmovdqa	%ymm5, 544(%rsp)
	vpshufb	%ymm4, %ymm10, %ymm5
	vmovdqa	%ymm5, 576(%rsp)
	vpshufb	%ymm4, %ymm11, %ymm4
	vmovdqa	%ymm4, 608(%rsp)
	vpsrlw	$4, %ymm3, %ymm3
	vpand	%ymm0, %ymm3, %ymm3
	vpshufb	%ymm3, %ymm8, %ymm4
	vmovdqa	%ymm4, 640(%rsp)
	vpshufb	%ymm3, %ymm9, %ymm4
	vmovdqa	%ymm4, 672(%rsp)
	vpshufb	%ymm3, %ymm10, %ymm4
	vmovdqa	%ymm4, 704(%rsp)
	vpshufb	%ymm3, %ymm11, %ymm3
	vmovdqa	%ymm3, 736(%rsp)
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm0, %ymm2, %ymm2
	vpshufb	%ymm2, %ymm8, %ymm3
	vmovdqa	%ymm3, 768(%rsp)
	vpshufb	%ymm2, %ymm9, %ymm3
	vmovdqa	%ymm3, 800(%rsp)
	vpshufb	%ymm2, %ymm10, %ymm3
	vmovdqa	%ymm3, 832(%rsp)
	vpshufb	%ymm2, %ymm11, %ymm2
	vmovdqa	%ymm2, 864(%rsp)
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm0, %ymm1, %ymm1
	vpshufb	%ymm1, %ymm8, %ymm2
	vmovdqa	%ymm2, 896(%rsp)
	vpshufb	%ymm1, %ymm9, %ymm2
	vmovdqa	%ymm2, 928(%rsp)
	vpshufb	%ymm1, %ymm10, %ymm2
	vmovdqa	%ymm2, 960(%rsp)
	vpshufb	%ymm1, %ymm11, %ymm1
	vmovdqa	%ymm1, 992(%rsp)
	#APP
	#NO_APP
	vmovdqa	(%rsp), %ymm1
	vmovdqa	128(%rsp), %ymm2
	vmovdqa	160(%rsp), %ymm5
	vmovdqa	192(%rsp), %ymm6
	vpsrlw	$4, %ymm1, %ymm3
	vpand	%ymm7, %ymm3, %ymm8
	vpxor	32(%rsp), %ymm2, %ymm9
	vpand	%ymm0, %ymm1, %ymm10
	vmovdqa	(%rdx), %ymm4
	vmovdqa	32(%rdx), %ymm3
	vmovdqa	64(%rdx), %ymm2
	vmovdqa	96(%rdx), %ymm1
	vpshufb	%ymm10, %ymm4, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vpxor	64(%rsp), %ymm5, %ymm5
	vpshufb	%ymm10, %ymm3, %ymm11
	vpxor	%ymm5, %ymm11, %ymm5
	vpxor	96(%rsp), %ymm6, %ymm6
	vpshufb	%ymm10, %ymm2, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	224(%rsp), %ymm8, %ymm8
	vpshufb	%ymm10, %ymm1, %ymm10
	vpxor	%ymm10, %ymm8, %ymm8
	vpsrlw	$4, %ymm9, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	256(%rsp), %ymm5, %ymm5
	vpand	%ymm0, %ymm9, %ymm9
	vpshufb	%ymm9, %ymm4, %ymm11
	vpxor	%ymm5, %ymm11, %ymm5
	vpxor	288(%rsp), %ymm6, %ymm6
	vpshufb	%ymm9, %ymm3, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	320(%rsp), %ymm8, %ymm8
	vpshufb	%ymm9, %ymm2, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vpxor	352(%rsp), %ymm10, %ymm10
	vpshufb	%ymm9, %ymm1, %ymm9
	vpxor	%ymm9, %ymm10, %ymm9
	vpsrlw	$4, %ymm5, %ymm10
	vpxor	384(%rsp), %ymm6, %ymm6
	vpand	%ymm7, %ymm10, %ymm10
	vpand	%ymm0, %ymm5, %ymm5
	vpshufb	%ymm5, %ymm4, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	416(%rsp), %ymm8, %ymm8
	vpshufb	%ymm5, %ymm3, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vpxor	448(%rsp), %ymm9, %ymm9
	vpshufb	%ymm5, %ymm2, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vpxor	480(%rsp), %ymm10, %ymm10
	vpshufb	%ymm5, %ymm1, %ymm5
	vpxor	%ymm5, %ymm10, %ymm5
	vpsrlw	$4, %ymm6, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	512(%rsp), %ymm8, %ymm8
	vpand	%ymm0, %ymm6, %ymm6
	vpshufb	%ymm6, %ymm4, %ymm11
	vpxor	544(%rsp), %ymm9, %ymm9
	vpxor	%ymm11, %ymm8, %ymm8
	vpshufb	%ymm6, %ymm3, %ymm11
	vpxor	576(%rsp), %ymm5, %ymm5
	vpxor	%ymm11, %ymm9, %ymm9
	vpshufb	%ymm6, %ymm2, %ymm11
	vpxor	608(%rsp), %ymm10, %ymm10
	vpxor	%ymm5, %ymm11, %ymm5
	vpshufb	%ymm6, %ymm1, %ymm6
	vpxor	%ymm6, %ymm10, %ymm6
	vpsrlw	$4, %ymm8, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	640(%rsp), %ymm9, %ymm9
	vpand	%ymm0, %ymm8, %ymm8
	vpshufb	%ymm8, %ymm4, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vpxor	672(%rsp), %ymm5, %ymm5
	vpshufb	%ymm8, %ymm3, %ymm11
	vpxor	%ymm5, %ymm11, %ymm5
	vpxor	704(%rsp), %ymm6, %ymm6
	vpshufb	%ymm8, %ymm2, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	736(%rsp), %ymm10, %ymm10
	vpshufb	%ymm8, %ymm1, %ymm8
	vpxor	%ymm8, %ymm10, %ymm8
	vpsrlw	$4, %ymm9, %ymm10
	vpand	%ymm7, %ymm10, %ymm10
	vpxor	768(%rsp), %ymm5, %ymm5
	vpand	%ymm0, %ymm9, %ymm9
	vpshufb	%ymm9, %ymm4, %ymm11
	vpxor	%ymm5, %ymm11, %ymm5
	vpxor	800(%rsp), %ymm6, %ymm6
	vpshufb	%ymm9, %ymm3, %ymm11
	vpxor	%ymm6, %ymm11, %ymm6
	vpxor	832(%rsp), %ymm8, %ymm8
	vpshufb	%ymm9, %ymm2, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vpxor	864(%rsp), %ymm10, %ymm10
	vpshufb	%ymm9, %ymm1, %ymm9
	vpxor	%ymm9, %ymm10, %ymm9
	vpsrlw	$4, %ymm5, %ymm10
	vpxor	896(%rsp), %ymm6, %ymm6
	vpand	%ymm7, %ymm10, %ymm7
	vpand	%ymm0, %ymm5, %ymm0
	vpshufb	%ymm0, %ymm4, %ymm4
	vpxor	%ymm6, %ymm4, %ymm4
	vpxor	928(%rsp), %ymm8, %ymm5
	vpshufb	%ymm0, %ymm3, %ymm3
	vpxor	%ymm5, %ymm3, %ymm3
	vpxor	960(%rsp), %ymm9, %ymm5
	vpshufb	%ymm0, %ymm2, %ymm2
	vpxor	%ymm5, %ymm2, %ymm2
	vpxor	992(%rsp), %ymm7, %ymm5
	vpshufb	%ymm0, %ymm1, %ymm0
	vpxor	%ymm5, %ymm0, %ymm0
	vpslldq	$8, %ymm4, %ymm1                # ymm1 = zero,zero,zero,zero,zero,zero,zero,zero,ymm4[0,1,2,3,4,5,6,7],zero,zero,zero,zero,zero,zero,zero,zero,ymm4[16,17,18,19,20,21,22,23]
	vpxor	(%rdi), %ymm1, %ymm5
	vmovdqa	%ymm5, (%rdi)
	vpslldq	$8, %ymm3, %ymm1                # ymm1 = zero,zero,zero,zero,zero,zero,zero,zero,ymm3[0,1,2,3,4,5,6,7],zero,zero,zero,zero,zero,zero,zero,zero,ymm3[16,17,18,19,20,21,22,23]
	vpxor	32(%rdi), %ymm1, %ymm3
	vmovdqa	%ymm3, 32(%rdi)
	vpslldq	$8, %ymm2, %ymm1                # ymm1 = zero,zero,zero,zero,zero,zero,zero,zero,ymm2[0,1,2,3,4,5,6,7],zero,zero,zero,zero,zero,zero,zero,zero,ymm2[16,17,18,19,20,21,22,23]
	vpxor	64(%rdi), %ymm1, %ymm2
	vmovdqa	%ymm2, 64(%rdi)
	vpslldq	$8, %ymm0, %ymm0                # ymm0 = zero,zero,zero,zero,zero,zero,zero,zero,ymm0[0,1,2,3,4,5,6,7],zero,zero,zero,zero,zero,zero,zero,zero,ymm0[16,17,18,19,20,21,22,23]
	vpxor	96(%rdi), %ymm0, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
.LBB2_15:
	vextracti128	$1, %ymm5, %xmm0
	vpextrb	$15, %xmm0, %eax
	movl	%eax, %edx
	shll	$12, %edx
	orl	%eax, %edx
	andl	$983055, %edx                   # imm = 0xF000F
	vextracti128	$1, %ymm3, %xmm0
	vpextrb	$15, %xmm0, %eax
	movl	%eax, %edi
	shll	$4, %edi
	movzbl	%dil, %edi
	shll	$16, %eax
	andl	$15728640, %eax                 # imm = 0xF00000
	orl	%edx, %eax
	orl	%edi, %eax
	vextracti128	$1, %ymm2, %xmm0
	vpextrb	$15, %xmm0, %edx
	movl	%edx, %edi
	andl	$15, %edi
	shll	$8, %edi
	shll	$20, %edx
	andl	$251658240, %edx                # imm = 0xF000000
	orl	%eax, %edx
	vextracti128	$1, %ymm1, %xmm0
	vpextrb	$15, %xmm0, %eax
	orl	%edi, %edx
	movl	%eax, %edi
	shll	$12, %edi
	movzwl	%di, %edi
	andl	$-16, %eax
	shll	$24, %eax
	orl	%edx, %eax
	orl	%edi, %eax
	cmpl	$5, %ecx
	jl	.LBB2_17
# %bb.16:
	vpextrb	$15, %xmm5, %ecx
	movl	%ecx, %edx
	shll	$12, %edx
	orl	%ecx, %edx
	vpextrb	$15, %xmm3, %ecx
	andl	$983055, %edx                   # imm = 0xF000F
	movl	%ecx, %edi
	shll	$4, %edi
	movzbl	%dil, %edi
	shll	$16, %ecx
	andl	$15728640, %ecx                 # imm = 0xF00000
	orl	%edx, %ecx
	vpextrb	$15, %xmm2, %edx
	orl	%edi, %ecx
	movl	%edx, %r8d
	andl	$15, %r8d
	shll	$8, %r8d
	shll	$20, %edx
	andl	$251658240, %edx                # imm = 0xF000000
	orl	%ecx, %edx
	vpextrb	$15, %xmm1, %edi
	orl	%r8d, %edx
	movl	%edi, %ecx
	shll	$12, %ecx
	movzwl	%cx, %ecx
	andl	$-16, %edi
	shll	$24, %edi
	orl	%edx, %edi
	orl	%ecx, %edi
	movl	16(%rsi), %edx
	movl	%eax, %esi
	vzeroupper
	callq	fcs_combine_apply@PLT
.LBB2_17:
	movq	%rbp, %rsp
	popq	%rbp
	.cfi_def_cfa %rsp, 8
	vzeroupper
	retq
.LBB2_6:
	.cfi_def_cfa %rbp, 16
	vmovdqa	%ymm0, %ymm10
	movl	4(%rsi), %r8d
	#APP
	#NO_APP
	movl	%r8d, %r10d
	shrl	%r10d
	movl	%r8d, %r9d
	andl	$1, %r9d
	negl	%r9d
	andl	$-306674912, %r9d               # imm = 0xEDB88320
	xorl	%r10d, %r9d
	movl	%r9d, %eax
	shrl	%eax
	andl	$1, %r10d
	negl	%r10d
	andl	$-306674912, %r10d              # imm = 0xEDB88320
	xorl	%eax, %r10d
	movl	%r10d, %r11d
	shrl	%r11d
	andl	$1, %eax
	negl	%eax
	andl	$-306674912, %eax               # imm = 0xEDB88320
	xorl	%r11d, %eax
	vmovd	%eax, %xmm0
	vpinsrd	$1, %r10d, %xmm0, %xmm0
	vpinsrd	$2, %r9d, %xmm0, %xmm0
	vpinsrd	$3, %r8d, %xmm0, %xmm4
	vpsrld	$16, %xmm0, %xmm2
	vpblendw	$136, %xmm6, %xmm4, %xmm3       # xmm3 = xmm4[0,1,2],xmm6[3],xmm4[4,5,6],xmm6[7]
	vpblendd	$10, %xmm3, %xmm2, %xmm2        # xmm2 = xmm2[0],xmm3[1],xmm2[2],xmm3[3]
	vpslld	$8, %xmm2, %xmm3
	vpor	%xmm2, %xmm3, %xmm2
	vpand	%xmm5, %xmm2, %xmm2
	vmovd	%xmm2, %r9d
	vpblendw	$34, %xmm6, %xmm0, %xmm0        # xmm0 = xmm0[0],xmm6[1],xmm0[2,3,4],xmm6[5],xmm0[6,7]
	vpsrld	$16, %xmm4, %xmm3
	vpblendd	$10, %xmm3, %xmm0, %xmm0        # xmm0 = xmm0[0],xmm3[1],xmm0[2],xmm3[3]
	vpslld	$8, %xmm0, %xmm3
	vpor	%xmm0, %xmm3, %xmm0
	vpand	%xmm5, %xmm0, %xmm0
	vpextrd	$1, %xmm0, %r8d
	vpextrd	$2, %xmm2, %eax
	shll	$4, %r9d
	shll	$4, %eax
	vpsllvd	.LCPI2_1(%rip), %xmm2, %xmm3
	vpinsrd	$0, %r9d, %xmm2, %xmm4
	vpinsrd	$2, %eax, %xmm4, %xmm4
	vpblendd	$8, %xmm2, %xmm4, %xmm2         # xmm2 = xmm4[0,1,2],xmm2[3]
	vpor	%xmm2, %xmm3, %xmm2
	vpand	.LCPI2_2(%rip), %xmm2, %xmm2
	vpsllvd	.LCPI2_3(%rip), %xmm0, %xmm3
	vpextrd	$3, %xmm0, %eax
	shll	$4, %r8d
	shll	$4, %eax
	vpinsrd	$1, %r8d, %xmm0, %xmm4
	vpblendd	$4, %xmm0, %xmm4, %xmm0         # xmm0 = xmm4[0,1],xmm0[2],xmm4[3]
	vpinsrd	$3, %eax, %xmm0, %xmm0
	vpor	%xmm0, %xmm3, %xmm0
	vpand	.LCPI2_4(%rip), %xmm0, %xmm0
	vpor	%xmm0, %xmm2, %xmm0
	vinserti128	$1, %xmm0, %ymm0, %ymm0
	vpshufb	%ymm13, %ymm0, %ymm2
	vpshufb	%ymm10, %ymm0, %ymm3
	vpxor	%ymm3, %ymm2, %ymm2
	vpshufb	%ymm11, %ymm0, %ymm3
	vpshufb	%ymm12, %ymm0, %ymm4
	vpxor	%ymm3, %ymm4, %ymm3
	vpxor	%ymm2, %ymm3, %ymm9
	vpsrld	$8, %ymm0, %ymm2
	vpshufb	%ymm13, %ymm2, %ymm3
	vpshufb	%ymm10, %ymm2, %ymm4
	vpxor	%ymm4, %ymm3, %ymm3
	vpshufb	%ymm11, %ymm2, %ymm4
	vpshufb	%ymm12, %ymm2, %ymm2
	vpxor	%ymm4, %ymm2, %ymm2
	vmovdqa	%ymm11, %ymm8
	vpxor	%ymm3, %ymm2, %ymm11
	vpsrld	$16, %ymm0, %ymm2
	vpshufb	%ymm13, %ymm2, %ymm3
	vpshufb	%ymm10, %ymm2, %ymm4
	vpxor	%ymm4, %ymm3, %ymm3
	vpshufb	%ymm8, %ymm2, %ymm4
	vpshufb	%ymm12, %ymm2, %ymm2
	vpxor	%ymm4, %ymm2, %ymm2
	vmovdqa	%ymm12, %ymm4
	vpxor	%ymm3, %ymm2, %ymm12
	vpsrld	$24, %ymm0, %ymm0
	vpshufb	%ymm13, %ymm0, %ymm2
	vpshufb	%ymm10, %ymm0, %ymm3
	vpxor	%ymm3, %ymm2, %ymm2
	vpshufb	%ymm8, %ymm0, %ymm3
	vpshufb	%ymm4, %ymm0, %ymm0
	vpxor	%ymm3, %ymm0, %ymm0
	vpxor	%ymm2, %ymm0, %ymm13
	cmpl	$3, %ecx
	vmovdqa	%ymm9, 1280(%rsp)               # 32-byte Spill
	jb	.LBB2_9
# %bb.7:
	vmovdqa	%ymm10, %ymm6
	movl	8(%rsi), %r8d
	#APP
	#NO_APP
	movl	%r8d, %r10d
	shrl	%r10d
	movl	%r8d, %r9d
	andl	$1, %r9d
	negl	%r9d
	andl	$-306674912, %r9d               # imm = 0xEDB88320
	xorl	%r10d, %r9d
	movl	%r9d, %eax
	shrl	%eax
	andl	$1, %r10d
	negl	%r10d
	andl	$-306674912, %r10d              # imm = 0xEDB88320
	xorl	%eax, %r10d
	movl	%r10d, %r11d
	shrl	%r11d
	andl	$1, %eax
	negl	%eax
	andl	$-306674912, %eax               # imm = 0xEDB88320
	xorl	%r11d, %eax
	vmovd	%eax, %xmm0
	vpinsrd	$1, %r10d, %xmm0, %xmm0
	vpinsrd	$2, %r9d, %xmm0, %xmm0
	vpinsrd	$3, %r8d, %xmm0, %xmm2
	vpsrld	$16, %xmm0, %xmm3
	vpxor	%xmm8, %xmm8, %xmm8
	vpblendw	$136, %xmm8, %xmm2, %xmm4       # xmm4 = xmm2[0,1,2],xmm8[3],xmm2[4,5,6],xmm8[7]
	vpblendd	$10, %xmm4, %xmm3, %xmm3        # xmm3 = xmm3[0],xmm4[1],xmm3[2],xmm4[3]
	vpslld	$8, %xmm3, %xmm4
	vpor	%xmm3, %xmm4, %xmm3
	vpand	%xmm5, %xmm3, %xmm3
	vmovd	%xmm3, %r9d
	vpblendw	$34, %xmm8, %xmm0, %xmm0        # xmm0 = xmm0[0],xmm8[1],xmm0[2,3,4],xmm8[5],xmm0[6,7]
	vpsrld	$16, %xmm2, %xmm2
	vpblendd	$10, %xmm2, %xmm0, %xmm0        # xmm0 = xmm0[0],xmm2[1],xmm0[2],xmm2[3]
	vpslld	$8, %xmm0, %xmm2
	vpor	%xmm0, %xmm2, %xmm0
	vpand	%xmm5, %xmm0, %xmm0
	vpextrd	$1, %xmm0, %r8d
	vpextrd	$2, %xmm3, %eax
	shll	$4, %r9d
	shll	$4, %eax
	vpsllvd	.LCPI2_1(%rip), %xmm3, %xmm2
	vpinsrd	$0, %r9d, %xmm3, %xmm4
	vpinsrd	$2, %eax, %xmm4, %xmm4
	vpblendd	$8, %xmm3, %xmm4, %xmm3         # xmm3 = xmm4[0,1,2],xmm3[3]
	vpor	%xmm3, %xmm2, %xmm2
	vpand	.LCPI2_2(%rip), %xmm2, %xmm2
	vpsllvd	.LCPI2_3(%rip), %xmm0, %xmm3
	vpextrd	$3, %xmm0, %eax
	shll	$4, %r8d
	shll	$4, %eax
	vpinsrd	$1, %r8d, %xmm0, %xmm4
	vpblendd	$4, %xmm0, %xmm4, %xmm0         # xmm0 = xmm4[0,1],xmm0[2],xmm4[3]
	vpinsrd	$3, %eax, %xmm0, %xmm0
	vpor	%xmm0, %xmm3, %xmm0
	vpand	.LCPI2_4(%rip), %xmm0, %xmm0
	vpor	%xmm0, %xmm2, %xmm0
	vinserti128	$1, %xmm0, %ymm0, %ymm0
	vmovdqa	.LCPI2_5(%rip), %ymm8           # ymm8 = [128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0]
	vpshufb	%ymm8, %ymm0, %ymm2
	vpshufb	%ymm10, %ymm0, %ymm3
	vpxor	%ymm3, %ymm2, %ymm2
	vmovdqa	.LCPI2_7(%rip), %ymm10          # ymm10 = [128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8]
	vpshufb	%ymm10, %ymm0, %ymm3
	vmovdqa	.LCPI2_8(%rip), %ymm9           # ymm9 = [128,128,128,128,128,128,128,128,12,12,12,12,12,12,12,12,128,128,128,128,128,128,128,128,12,12,12,12,12,12,12,12]
	vpshufb	%ymm9, %ymm0, %ymm4
	vpxor	%ymm3, %ymm4, %ymm3
	vpxor	%ymm2, %ymm3, %ymm2
	vmovdqa	%ymm2, 1248(%rsp)               # 32-byte Spill
	vpsrld	$8, %ymm0, %ymm2
	vpshufb	%ymm8, %ymm2, %ymm3
	vpshufb	%ymm6, %ymm2, %ymm4
	vpxor	%ymm4, %ymm3, %ymm3
	vpshufb	%ymm10, %ymm2, %ymm4
	vpshufb	%ymm9, %ymm2, %ymm2
	vpxor	%ymm4, %ymm2, %ymm2
	vpxor	%ymm3, %ymm2, %ymm2
	vmovdqa	%ymm2, 1216(%rsp)               # 32-byte Spill
	vpsrld	$16, %ymm0, %ymm2
	vpshufb	%ymm8, %ymm2, %ymm3
	vpshufb	%ymm6, %ymm2, %ymm4
	vpxor	%ymm4, %ymm3, %ymm3
	vpshufb	%ymm10, %ymm2, %ymm4
	vpshufb	%ymm9, %ymm2, %ymm2
	vpxor	%ymm4, %ymm2, %ymm2
	vpxor	%ymm3, %ymm2, %ymm4
	vpsrld	$24, %ymm0, %ymm0
	vpshufb	%ymm8, %ymm0, %ymm2
	vpshufb	%ymm6, %ymm0, %ymm3
	vpxor	%ymm3, %ymm2, %ymm2
	vpshufb	%ymm10, %ymm0, %ymm3
	vpshufb	%ymm9, %ymm0, %ymm0
	vpxor	%ymm3, %ymm0, %ymm0
	vpxor	%ymm2, %ymm0, %ymm0
	cmpl	$3, %ecx
	vmovdqa	%ymm4, 1184(%rsp)               # 32-byte Spill
	vmovdqa	%ymm0, 1152(%rsp)               # 32-byte Spill
	je	.LBB2_8
# %bb.10:
	movl	12(%rsi), %r8d
	#APP
	#NO_APP
	movl	%r8d, %r10d
	shrl	%r10d
	movl	%r8d, %r9d
	andl	$1, %r9d
	negl	%r9d
	andl	$-306674912, %r9d               # imm = 0xEDB88320
	xorl	%r10d, %r9d
	movl	%r9d, %eax
	shrl	%eax
	andl	$1, %r10d
	negl	%r10d
	andl	$-306674912, %r10d              # imm = 0xEDB88320
	xorl	%eax, %r10d
	movl	%r10d, %r11d
	shrl	%r11d
	andl	$1, %eax
	negl	%eax
	andl	$-306674912, %eax               # imm = 0xEDB88320
	xorl	%r11d, %eax
	vmovd	%eax, %xmm0
	vpinsrd	$1, %r10d, %xmm0, %xmm0
	vpinsrd	$2, %r9d, %xmm0, %xmm0
	vpinsrd	$3, %r8d, %xmm0, %xmm2
	vpsrld	$16, %xmm0, %xmm3
	vpxor	%xmm6, %xmm6, %xmm6
	vpblendw	$136, %xmm6, %xmm2, %xmm4       # xmm4 = xmm2[0,1,2],xmm6[3],xmm2[4,5,6],xmm6[7]
	vpblendd	$10, %xmm4, %xmm3, %xmm3        # xmm3 = xmm3[0],xmm4[1],xmm3[2],xmm4[3]
	vpslld	$8, %xmm3, %xmm4
	vpor	%xmm3, %xmm4, %xmm3
	vpand	%xmm5, %xmm3, %xmm3
	vmovd	%xmm3, %r9d
	shll	$4, %r9d
	vpblendw	$34, %xmm6, %xmm0, %xmm0        # xmm0 = xmm0[0],xmm6[1],xmm0[2,3,4],xmm6[5],xmm0[6,7]
	vpsrld	$16, %xmm2, %xmm2
	vpblendd	$10, %xmm2, %xmm0, %xmm0        # xmm0 = xmm0[0],xmm2[1],xmm0[2],xmm2[3]
	vpslld	$8, %xmm0, %xmm2
	vpor	%xmm0, %xmm2, %xmm0
	vpand	%xmm5, %xmm0, %xmm0
	vpextrd	$1, %xmm0, %r8d
	shll	$4, %r8d
	vpextrd	$2, %xmm3, %eax
	shll	$4, %eax
	vpsllvd	.LCPI2_1(%rip), %xmm3, %xmm2
	vpinsrd	$0, %r9d, %xmm3, %xmm4
	vpinsrd	$2, %eax, %xmm4, %xmm4
	vpblendd	$8, %xmm3, %xmm4, %xmm3         # xmm3 = xmm4[0,1,2],xmm3[3]
	vpor	%xmm3, %xmm2, %xmm2
	vpand	.LCPI2_2(%rip), %xmm2, %xmm2
	vpsllvd	.LCPI2_3(%rip), %xmm0, %xmm3
	vpextrd	$3, %xmm0, %eax
	vpinsrd	$1, %r8d, %xmm0, %xmm4
	shll	$4, %eax
	vpblendd	$4, %xmm0, %xmm4, %xmm0         # xmm0 = xmm4[0,1],xmm0[2],xmm4[3]
	vpinsrd	$3, %eax, %xmm0, %xmm0
	vpor	%xmm0, %xmm3, %xmm0
	vpand	.LCPI2_4(%rip), %xmm0, %xmm0
	vpor	%xmm0, %xmm2, %xmm0
	vinserti128	$1, %xmm0, %ymm0, %ymm0
	vmovdqa	.LCPI2_5(%rip), %ymm6           # ymm6 = [128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0,128,0]
	vpshufb	%ymm6, %ymm0, %ymm2
	vmovdqa	.LCPI2_6(%rip), %ymm9           # ymm9 = [128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4,128,128,4,4]
	vpshufb	%ymm9, %ymm0, %ymm3
	vpxor	%ymm3, %ymm2, %ymm2
	vmovdqa	.LCPI2_7(%rip), %ymm5           # ymm5 = [128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8,128,128,128,128,8,8,8,8]
	vpshufb	%ymm5, %ymm0, %ymm3
	vmovdqa	.LCPI2_8(%rip), %ymm8           # ymm8 = [128,128,128,128,128,128,128,128,12,12,12,12,12,12,12,12,128,128,128,128,128,128,128,128,12,12,12,12,12,12,12,12]
	vpshufb	%ymm8, %ymm0, %ymm4
	vpxor	%ymm3, %ymm4, %ymm3
	vpxor	%ymm2, %ymm3, %ymm2
	vmovdqa	%ymm2, 1120(%rsp)               # 32-byte Spill
	vpsrld	$8, %ymm0, %ymm2
	vpshufb	%ymm6, %ymm2, %ymm3
	vpshufb	%ymm9, %ymm2, %ymm4
	vpxor	%ymm4, %ymm3, %ymm3
	vpshufb	%ymm5, %ymm2, %ymm4
	vpshufb	%ymm8, %ymm2, %ymm2
	vpxor	%ymm4, %ymm2, %ymm2
	vpxor	%ymm3, %ymm2, %ymm2
	vmovdqa	%ymm2, 1088(%rsp)               # 32-byte Spill
	vpsrld	$16, %ymm0, %ymm2
	vpshufb	%ymm6, %ymm2, %ymm3
	vpshufb	%ymm9, %ymm2, %ymm4
	vpxor	%ymm4, %ymm3, %ymm3
	vpshufb	%ymm5, %ymm2, %ymm4
	vpshufb	%ymm8, %ymm2, %ymm2
	vpxor	%ymm4, %ymm2, %ymm2
	vpxor	%ymm3, %ymm2, %ymm2
	vmovdqa	%ymm2, 1056(%rsp)               # 32-byte Spill
	vpsrld	$24, %ymm0, %ymm0
	vpshufb	%ymm6, %ymm0, %ymm2
	vpshufb	%ymm9, %ymm0, %ymm3
	vpxor	%ymm3, %ymm2, %ymm2
	vpshufb	%ymm5, %ymm0, %ymm3
	vpshufb	%ymm8, %ymm0, %ymm0
	vpxor	%ymm3, %ymm0, %ymm0
	vpxor	%ymm2, %ymm0, %ymm0
	vmovdqa	%ymm0, 1024(%rsp)               # 32-byte Spill
	jmp	.LBB2_11
.LBB2_9:
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
                                        # implicit-def: $ymm0
                                        # kill: killed $ymm0
	jmp	.LBB2_4
.Lfunc_end2:
	.size	_ZN12_GLOBAL__N_110join_lanesEPDv4_xPKjPKS0_i, .Lfunc_end2-_ZN12_GLOBAL__N_110join_lanesEPDv4_xPKjPKS0_i
	.cfi_endproc
                                        # -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               # -- Begin function _ZN12_GLOBAL__N_110fold_blockILm16EPKPKhEEvPDv4_xT0_PKS5_
.LCPI3_0:
	.quad	1085102592571150095             # 0xf0f0f0f0f0f0f0f
	.section	.rodata.cst32,"aM",@progbits,32
	.p2align	5
.LCPI3_1:
	.zero	32,15
	.text
	.p2align	4, 0x90
	.type	_ZN12_GLOBAL__N_110fold_blockILm16EPKPKhEEvPDv4_xT0_PKS5_,@function
_ZN12_GLOBAL__N_110fold_blockILm16EPKPKhEEvPDv4_xT0_PKS5_: # @_ZN12_GLOBAL__N_110fold_blockILm16EPKPKhEEvPDv4_xT0_PKS5_
	.cfi_startproc
# %bb.0:
	subq	$136, %rsp
	.cfi_def_cfa_offset 144
	movb	$1, %r8b
	xorl	%ecx, %ecx
	vpbroadcastq	.LCPI3_0(%rip), %ymm0   # ymm0 = [1085102592571150095,1085102592571150095,1085102592571150095,1085102592571150095]
	vmovdqu	%ymm0, -128(%rsp)               # 32-byte Spill
	.p2align	4, 0x90
.LBB3_1:                                # =>This Inner Loop Header: Depth=1
	movq	128(%rsi), %r9
	movq	(%rsi), %rax
	movq	8(%rsi), %r10
	vmovq	(%r9,%rcx), %xmm2               # xmm2 = mem[0],zero
	vmovq	(%rax,%rcx), %xmm3              # xmm3 = mem[0],zero
	movq	136(%rsi), %rax
	vmovq	(%rax,%rcx), %xmm4              # xmm4 = mem[0],zero
	vmovq	(%r10,%rcx), %xmm5              # xmm5 = mem[0],zero
	movq	16(%rsi), %r9
	movq	144(%rsi), %rax
	vmovq	(%rax,%rcx), %xmm6              # xmm6 = mem[0],zero
	vmovq	(%r9,%rcx), %xmm7               # xmm7 = mem[0],zero
	movq	24(%rsi), %r9
	movq	152(%rsi), %rax
	vmovq	(%rax,%rcx), %xmm1              # xmm1 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm3, %ymm10
	vmovq	(%r9,%rcx), %xmm8               # xmm8 = mem[0],zero
	movq	32(%rsi), %r9
	movq	160(%rsi), %rax
	vinserti128	$1, %xmm4, %ymm5, %ymm3
	vmovq	(%rax,%rcx), %xmm2              # xmm2 = mem[0],zero
	vmovq	(%r9,%rcx), %xmm9               # xmm9 = mem[0],zero
	movq	40(%rsi), %r9
	vinserti128	$1, %xmm6, %ymm7, %ymm4
	movq	168(%rsi), %rax
	vmovq	(%rax,%rcx), %xmm6              # xmm6 = mem[0],zero
	vmovq	(%r9,%rcx), %xmm11              # xmm11 = mem[0],zero
	vinserti128	$1, %xmm1, %ymm8, %ymm5
	movq	48(%rsi), %r9
	movq	176(%rsi), %rax
	vmovq	(%rax,%rcx), %xmm1              # xmm1 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm9, %ymm7
	vmovq	(%r9,%rcx), %xmm2               # xmm2 = mem[0],zero
	movq	56(%rsi), %r9
	movq	184(%rsi), %rax
	vinserti128	$1, %xmm6, %ymm11, %ymm8
	vmovq	(%rax,%rcx), %xmm6              # xmm6 = mem[0],zero
	vmovq	(%r9,%rcx), %xmm11              # xmm11 = mem[0],zero
	movq	64(%rsi), %r9
	vinserti128	$1, %xmm1, %ymm2, %ymm9
	movq	192(%rsi), %rax
	vmovq	(%rax,%rcx), %xmm1              # xmm1 = mem[0],zero
	vmovq	(%r9,%rcx), %xmm2               # xmm2 = mem[0],zero
	vinserti128	$1, %xmm6, %ymm11, %ymm11
	movq	72(%rsi), %r9
	movq	200(%rsi), %rax
	vmovq	(%rax,%rcx), %xmm6              # xmm6 = mem[0],zero
	vinserti128	$1, %xmm1, %ymm2, %ymm1
	vmovq	(%r9,%rcx), %xmm2               # xmm2 = mem[0],zero
	movq	80(%rsi), %r9
	movq	208(%rsi), %rax
	vinserti128	$1, %xmm6, %ymm2, %ymm12
	vmovq	(%rax,%rcx), %xmm2              # xmm2 = mem[0],zero
	vmovq	(%r9,%rcx), %xmm6               # xmm6 = mem[0],zero
	movq	88(%rsi), %r9
	vinserti128	$1, %xmm2, %ymm6, %ymm13
	movq	216(%rsi), %rax
	vmovq	(%rax,%rcx), %xmm6              # xmm6 = mem[0],zero
	vmovq	(%r9,%rcx), %xmm14              # xmm14 = mem[0],zero
	vpunpcklbw	%ymm3, %ymm10, %ymm2    # ymm2 = ymm10[0],ymm3[0],ymm10[1],ymm3[1],ymm10[2],ymm3[2],ymm10[3],ymm3[3],ymm10[4],ymm3[4],ymm10[5],ymm3[5],ymm10[6],ymm3[6],ymm10[7],ymm3[7],ymm10[16],ymm3[16],ymm10[17],ymm3[17],ymm10[18],ymm3[18],ymm10[19],ymm3[19],ymm10[20],ymm3[20],ymm10[21],ymm3[21],ymm10[22],ymm3[22],ymm10[23],ymm3[23]
	vmovdqu	%ymm2, -96(%rsp)                # 32-byte Spill
	vinserti128	$1, %xmm6, %ymm14, %ymm10
	movq	96(%rsi), %r9
	movq	224(%rsi), %rax
	vpunpcklbw	%ymm5, %ymm4, %ymm6     # ymm6 = ymm4[0],ymm5[0],ymm4[1],ymm5[1],ymm4[2],ymm5[2],ymm4[3],ymm5[3],ymm4[4],ymm5[4],ymm4[5],ymm5[5],ymm4[6],ymm5[6],ymm4[7],ymm5[7],ymm4[16],ymm5[16],ymm4[17],ymm5[17],ymm4[18],ymm5[18],ymm4[19],ymm5[19],ymm4[20],ymm5[20],ymm4[21],ymm5[21],ymm4[22],ymm5[22],ymm4[23],ymm5[23]
	vmovdqu	%ymm6, -64(%rsp)                # 32-byte Spill
	vmovq	(%rax,%rcx), %xmm3              # xmm3 = mem[0],zero
	vmovq	(%r9,%rcx), %xmm4               # xmm4 = mem[0],zero
	vinserti128	$1, %xmm3, %ymm4, %ymm5
	vpunpcklbw	%ymm8, %ymm7, %ymm3     # ymm3 = ymm7[0],ymm8[0],ymm7[1],ymm8[1],ymm7[2],ymm8[2],ymm7[3],ymm8[3],ymm7[4],ymm8[4],ymm7[5],ymm8[5],ymm7[6],ymm8[6],ymm7[7],ymm8[7],ymm7[16],ymm8[16],ymm7[17],ymm8[17],ymm7[18],ymm8[18],ymm7[19],ymm8[19],ymm7[20],ymm8[20],ymm7[21],ymm8[21],ymm7[22],ymm8[22],ymm7[23],ymm8[23]
	vmovdqu	%ymm3, -32(%rsp)                # 32-byte Spill
	movq	104(%rsi), %r9
	movq	232(%rsi), %rax
	vmovq	(%rax,%rcx), %xmm7              # xmm7 = mem[0],zero
	vpunpcklbw	%ymm11, %ymm9, %ymm4    # ymm4 = ymm9[0],ymm11[0],ymm9[1],ymm11[1],ymm9[2],ymm11[2],ymm9[3],ymm11[3],ymm9[4],ymm11[4],ymm9[5],ymm11[5],ymm9[6],ymm11[6],ymm9[7],ymm11[7],ymm9[16],ymm11[16],ymm9[17],ymm11[17],ymm9[18],ymm11[18],ymm9[19],ymm11[19],ymm9[20],ymm11[20],ymm9[21],ymm11[21],ymm9[22],ymm11[22],ymm9[23],ymm11[23]
	vmovdqu	%ymm4, (%rsp)                   # 32-byte Spill
	vmovq	(%r9,%rcx), %xmm8               # xmm8 = mem[0],zero
	vinserti128	$1, %xmm7, %ymm8, %ymm8
	movq	112(%rsi), %r9
	vpunpcklbw	%ymm12, %ymm1, %ymm14   # ymm14 = ymm1[0],ymm12[0],ymm1[1],ymm12[1],ymm1[2],ymm12[2],ymm1[3],ymm12[3],ymm1[4],ymm12[4],ymm1[5],ymm12[5],ymm1[6],ymm12[6],ymm1[7],ymm12[7],ymm1[16],ymm12[16],ymm1[17],ymm12[17],ymm1[18],ymm12[18],ymm1[19],ymm12[19],ymm1[20],ymm12[20],ymm1[21],ymm12[21],ymm1[22],ymm12[22],ymm1[23],ymm12[23]
	vmovdqu	%ymm14, 32(%rsp)                # 32-byte Spill
	movq	240(%rsi), %rax
	vmovq	(%rax,%rcx), %xmm1              # xmm1 = mem[0],zero
	vmovq	(%r9,%rcx), %xmm11              # xmm11 = mem[0],zero
	vpunpcklbw	%ymm10, %ymm13, %ymm9   # ymm9 = ymm13[0],ymm10[0],ymm13[1],ymm10[1],ymm13[2],ymm10[2],ymm13[3],ymm10[3],ymm13[4],ymm10[4],ymm13[5],ymm10[5],ymm13[6],ymm10[6],ymm13[7],ymm10[7],ymm13[16],ymm10[16],ymm13[17],ymm10[17],ymm13[18],ymm10[18],ymm13[19],ymm10[19],ymm13[20],ymm10[20],ymm13[21],ymm10[21],ymm13[22],ymm10[22],ymm13[23],ymm10[23]
	vinserti128	$1, %xmm1, %ymm11, %ymm1
	movq	120(%rsi), %r9
	movq	248(%rsi), %rax
	vpunpcklbw	%ymm8, %ymm5, %ymm5     # ymm5 = ymm5[0],ymm8[0],ymm5[1],ymm8[1],ymm5[2],ymm8[2],ymm5[3],ymm8[3],ymm5[4],ymm8[4],ymm5[5],ymm8[5],ymm5[6],ymm8[6],ymm5[7],ymm8[7],ymm5[16],ymm8[16],ymm5[17],ymm8[17],ymm5[18],ymm8[18],ymm5[19],ymm8[19],ymm5[20],ymm8[20],ymm5[21],ymm8[21],ymm5[22],ymm8[22],ymm5[23],ymm8[23]
	vmovdqu	%ymm5, 64(%rsp)                 # 32-byte Spill
	vmovq	(%rax,%rcx), %xmm0              # xmm0 = mem[0],zero
	vmovq	(%r9,%rcx), %xmm8               # xmm8 = mem[0],zero
	vinserti128	$1, %xmm0, %ymm8, %ymm0
	vpunpcklbw	%ymm0, %ymm1, %ymm0     # ymm0 = ymm1[0],ymm0[0],ymm1[1],ymm0[1],ymm1[2],ymm0[2],ymm1[3],ymm0[3],ymm1[4],ymm0[4],ymm1[5],ymm0[5],ymm1[6],ymm0[6],ymm1[7],ymm0[7],ymm1[16],ymm0[16],ymm1[17],ymm0[17],ymm1[18],ymm0[18],ymm1[19],ymm0[19],ymm1[20],ymm0[20],ymm1[21],ymm0[21],ymm1[22],ymm0[22],ymm1[23],ymm0[23]
	vmovdqu	%ymm0, 96(%rsp)                 # 32-byte Spill
	vpunpcklwd	%ymm6, %ymm2, %ymm12    # ymm12 = ymm2[0],ymm6[0],ymm2[1],ymm6[1],ymm2[2],ymm6[2],ymm2[3],ymm6[3],ymm2[8],ymm6[8],ymm2[9],ymm6[9],ymm2[10],ymm6[10],ymm2[11],ymm6[11]
	vpunpcklwd	%ymm4, %ymm3, %ymm7     # ymm7 = ymm3[0],ymm4[0],ymm3[1],ymm4[1],ymm3[2],ymm4[2],ymm3[3],ymm4[3],ymm3[8],ymm4[8],ymm3[9],ymm4[9],ymm3[10],ymm4[10],ymm3[11],ymm4[11]
	vpunpcklwd	%ymm9, %ymm14, %ymm10   # ymm10 = ymm14[0],ymm9[0],ymm14[1],ymm9[1],ymm14[2],ymm9[2],ymm14[3],ymm9[3],ymm14[8],ymm9[8],ymm14[9],ymm9[9],ymm14[10],ymm9[10],ymm14[11],ymm9[11]
	vpunpcklwd	%ymm0, %ymm5, %ymm11    # ymm11 = ymm5[0],ymm0[0],ymm5[1],ymm0[1],ymm5[2],ymm0[2],ymm5[3],ymm0[3],ymm5[8],ymm0[8],ymm5[9],ymm0[9],ymm5[10],ymm0[10],ymm5[11],ymm0[11]
	vpunpckldq	%ymm7, %ymm12, %ymm14   # ymm14 = ymm12[0],ymm7[0],ymm12[1],ymm7[1],ymm12[4],ymm7[4],ymm12[5],ymm7[5]
	vpunpckldq	%ymm11, %ymm10, %ymm15  # ymm15 = ymm10[0],ymm11[0],ymm10[1],ymm11[1],ymm10[4],ymm11[4],ymm10[5],ymm11[5]
	vmovdqa	(%rdi), %ymm0
	vpunpcklqdq	%ymm15, %ymm14, %ymm1   # ymm1 = ymm14[0],ymm15[0],ymm14[2],ymm15[2]
	vpxor	%ymm0, %ymm1, %ymm2
	vmovdqa	.LCPI3_1(%rip), %ymm8           # ymm8 = [15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15]
	vpand	%ymm2, %ymm8, %ymm2
	vmovdqa	(%rdx), %ymm3
	vpshufb	%ymm2, %ymm3, %ymm3
	vpxor	32(%rdi), %ymm3, %ymm3
	vmovdqa	%ymm3, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm2, %ymm4, %ymm4
	vpxor	64(%rdi), %ymm4, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm2, %ymm5, %ymm5
	vpxor	96(%rdi), %ymm5, %ymm5
	vmovdqa	%ymm5, 64(%rdi)
	vmovdqa	96(%rdx), %ymm6
	vpshufb	%ymm2, %ymm6, %ymm2
	vpsrlw	$4, %ymm0, %ymm0
	vmovdqu	-128(%rsp), %ymm13              # 32-byte Reload
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm2, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpsrlw	$4, %ymm1, %ymm1
	vpxor	%ymm1, %ymm3, %ymm1
	vpand	%ymm1, %ymm8, %ymm1
	vmovdqa	(%rdx), %ymm2
	vpshufb	%ymm1, %ymm2, %ymm2
	vpxor	%ymm2, %ymm4, %ymm2
	vmovdqa	%ymm2, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm1, %ymm4, %ymm4
	vpxor	%ymm4, %ymm5, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm1, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm1, %ymm5, %ymm1
	vpsrlw	$4, %ymm3, %ymm3
	vpand	%ymm3, %ymm13, %ymm3
	vpxor	%ymm1, %ymm3, %ymm1
	vpunpckhqdq	%ymm15, %ymm14, %ymm3   # ymm3 = ymm14[1],ymm15[1],ymm14[3],ymm15[3]
	vmovdqa	%ymm1, 96(%rdi)
	vpxor	%ymm3, %ymm2, %ymm5
	vpand	%ymm5, %ymm8, %ymm5
	vmovdqa	(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm4, %ymm4
	vmovdqa	%ymm4, (%rdi)
	vmovdqa	32(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm1, %ymm1
	vpunpckhdq	%ymm7, %ymm12, %ymm12   # ymm12 = ymm12[2],ymm7[2],ymm12[3],ymm7[3],ymm12[6],ymm7[6],ymm12[7],ymm7[7]
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqa	96(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm5
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm2, %ymm13, %ymm2
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, 96(%rdi)
	vpsrlw	$4, %ymm3, %ymm3
	vpxor	%ymm3, %ymm4, %ymm3
	vpand	%ymm3, %ymm8, %ymm3
	vmovdqa	(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm1, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm3
	vpsrlw	$4, %ymm4, %ymm4
	vpand	%ymm4, %ymm13, %ymm4
	vpxor	%ymm3, %ymm4, %ymm3
	vpunpckhdq	%ymm11, %ymm10, %ymm10  # ymm10 = ymm10[2],ymm11[2],ymm10[3],ymm11[3],ymm10[6],ymm11[6],ymm10[7],ymm11[7]
	vmovdqa	%ymm3, 96(%rdi)
	vpunpcklqdq	%ymm10, %ymm12, %ymm4   # ymm4 = ymm12[0],ymm10[0],ymm12[2],ymm10[2]
	vpxor	%ymm4, %ymm0, %ymm5
	vpand	%ymm5, %ymm8, %ymm5
	vmovdqa	%ymm8, %ymm14
	vmovdqa	(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm1, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm2, %ymm2
	vmovdqa	%ymm2, 32(%rdi)
	vmovdqa	64(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm3, %ymm3
	vmovdqa	%ymm3, 64(%rdi)
	vmovdqa	96(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm5
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpsrlw	$4, %ymm4, %ymm4
	vpxor	%ymm4, %ymm1, %ymm4
	vmovdqa	(%rdx), %ymm5
	vpand	%ymm4, %ymm8, %ymm4
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, (%rdi)
	vmovdqa	32(%rdx), %ymm5
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm3, %ymm3
	vmovdqa	%ymm3, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm4, %ymm5, %ymm4
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm1, %ymm13, %ymm1
	vpxor	%ymm4, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpunpckhqdq	%ymm10, %ymm12, %ymm4   # ymm4 = ymm12[1],ymm10[1],ymm12[3],ymm10[3]
	vpxor	%ymm4, %ymm2, %ymm5
	vmovdqa	(%rdx), %ymm6
	vpand	%ymm5, %ymm8, %ymm5
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm3, %ymm3
	vmovdqa	%ymm3, (%rdi)
	vmovdqa	32(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm1, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqa	96(%rdx), %ymm6
	vpshufb	%ymm5, %ymm6, %ymm5
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm2, %ymm13, %ymm2
	vpxor	%ymm5, %ymm2, %ymm5
	vmovdqu	-96(%rsp), %ymm2                # 32-byte Reload
	vpunpckhwd	-64(%rsp), %ymm2, %ymm6 # 32-byte Folded Reload
                                        # ymm6 = ymm2[4],mem[4],ymm2[5],mem[5],ymm2[6],mem[6],ymm2[7],mem[7],ymm2[12],mem[12],ymm2[13],mem[13],ymm2[14],mem[14],ymm2[15],mem[15]
	vmovdqa	%ymm5, 96(%rdi)
	vpsrlw	$4, %ymm4, %ymm2
	vmovdqa	(%rdx), %ymm4
	vpxor	%ymm2, %ymm3, %ymm2
	vpand	%ymm2, %ymm8, %ymm11
	vpshufb	%ymm11, %ymm4, %ymm2
	vpxor	%ymm2, %ymm0, %ymm10
	vmovdqu	-32(%rsp), %ymm0                # 32-byte Reload
	vpunpckhwd	(%rsp), %ymm0, %ymm4    # 32-byte Folded Reload
                                        # ymm4 = ymm0[4],mem[4],ymm0[5],mem[5],ymm0[6],mem[6],ymm0[7],mem[7],ymm0[12],mem[12],ymm0[13],mem[13],ymm0[14],mem[14],ymm0[15],mem[15]
	vmovdqa	%ymm10, (%rdi)
	vmovdqa	32(%rdx), %ymm0
	vpshufb	%ymm11, %ymm0, %ymm0
	vmovdqu	32(%rsp), %ymm2                 # 32-byte Reload
	vpunpckhwd	%ymm9, %ymm2, %ymm2     # ymm2 = ymm2[4],ymm9[4],ymm2[5],ymm9[5],ymm2[6],ymm9[6],ymm2[7],ymm9[7],ymm2[12],ymm9[12],ymm2[13],ymm9[13],ymm2[14],ymm9[14],ymm2[15],ymm9[15]
	vpxor	%ymm0, %ymm1, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm1
	vpsrlw	$4, %ymm3, %ymm3
	vpshufb	%ymm11, %ymm1, %ymm1
	vpxor	%ymm1, %ymm5, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vpand	%ymm3, %ymm13, %ymm3
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm11, %ymm5, %ymm5
	vpxor	%ymm5, %ymm3, %ymm9
	vmovdqu	64(%rsp), %ymm3                 # 32-byte Reload
	vpunpckhwd	96(%rsp), %ymm3, %ymm3  # 32-byte Folded Reload
                                        # ymm3 = ymm3[4],mem[4],ymm3[5],mem[5],ymm3[6],mem[6],ymm3[7],mem[7],ymm3[12],mem[12],ymm3[13],mem[13],ymm3[14],mem[14],ymm3[15],mem[15]
	vmovdqa	%ymm9, 96(%rdi)
	vpunpckldq	%ymm4, %ymm6, %ymm5     # ymm5 = ymm6[0],ymm4[0],ymm6[1],ymm4[1],ymm6[4],ymm4[4],ymm6[5],ymm4[5]
	vpunpckldq	%ymm3, %ymm2, %ymm7     # ymm7 = ymm2[0],ymm3[0],ymm2[1],ymm3[1],ymm2[4],ymm3[4],ymm2[5],ymm3[5]
	vpunpcklqdq	%ymm7, %ymm5, %ymm8     # ymm8 = ymm5[0],ymm7[0],ymm5[2],ymm7[2]
	vpxor	%ymm8, %ymm10, %ymm11
	vmovdqa	(%rdx), %ymm12
	vpand	%ymm14, %ymm11, %ymm11
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm0, %ymm12, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm1, %ymm12, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm12, %ymm9, %ymm9
	vmovdqa	%ymm9, 64(%rdi)
	vmovdqa	96(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm11
	vpsrlw	$4, %ymm10, %ymm10
	vpand	%ymm13, %ymm10, %ymm10
	vpxor	%ymm11, %ymm10, %ymm10
	vmovdqa	%ymm10, 96(%rdi)
	vpsrlw	$4, %ymm8, %ymm8
	vpxor	%ymm0, %ymm8, %ymm8
	vmovdqa	(%rdx), %ymm11
	vmovdqa	%ymm14, %ymm12
	vpand	%ymm14, %ymm8, %ymm8
	vpshufb	%ymm8, %ymm11, %ymm11
	vpxor	%ymm1, %ymm11, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm11
	vpshufb	%ymm8, %ymm11, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vmovdqa	%ymm9, 32(%rdi)
	vmovdqa	64(%rdx), %ymm11
	vpshufb	%ymm8, %ymm11, %ymm11
	vpxor	%ymm11, %ymm10, %ymm10
	vmovdqa	%ymm10, 64(%rdi)
	vmovdqa	96(%rdx), %ymm11
	vpshufb	%ymm8, %ymm11, %ymm8
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm0, %ymm8, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpunpckhqdq	%ymm7, %ymm5, %ymm5     # ymm5 = ymm5[1],ymm7[1],ymm5[3],ymm7[3]
	vmovdqa	(%rdx), %ymm7
	vpxor	%ymm5, %ymm1, %ymm8
	vpand	%ymm14, %ymm8, %ymm8
	vmovdqa	%ymm14, %ymm11
	vpshufb	%ymm8, %ymm7, %ymm7
	vpxor	%ymm7, %ymm9, %ymm7
	vmovdqa	%ymm7, (%rdi)
	vmovdqa	32(%rdx), %ymm9
	vpshufb	%ymm8, %ymm9, %ymm9
	vpxor	%ymm9, %ymm10, %ymm9
	vmovdqa	%ymm9, 32(%rdi)
	vmovdqa	64(%rdx), %ymm10
	vpshufb	%ymm8, %ymm10, %ymm10
	vpxor	%ymm0, %ymm10, %ymm0
	vpunpckhdq	%ymm4, %ymm6, %ymm4     # ymm4 = ymm6[2],ymm4[2],ymm6[3],ymm4[3],ymm6[6],ymm4[6],ymm6[7],ymm4[7]
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm6
	vpshufb	%ymm8, %ymm6, %ymm6
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm1, %ymm13, %ymm1
	vpxor	%ymm6, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpsrlw	$4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm7, %ymm5
	vmovdqa	(%rdx), %ymm6
	vpand	%ymm5, %ymm14, %ymm5
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm9, %ymm6
	vmovdqa	%ymm6, (%rdi)
	vmovdqa	32(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm0, %ymm8, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm8
	vpsrlw	$4, %ymm7, %ymm7
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm1, %ymm8, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vpand	%ymm7, %ymm13, %ymm7
	vmovdqa	96(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm5
	vpxor	%ymm5, %ymm7, %ymm5
	vpunpckhdq	%ymm3, %ymm2, %ymm2     # ymm2 = ymm2[2],ymm3[2],ymm2[3],ymm3[3],ymm2[6],ymm3[6],ymm2[7],ymm3[7]
	vmovdqa	%ymm5, 96(%rdi)
	vpunpcklqdq	%ymm2, %ymm4, %ymm3     # ymm3 = ymm4[0],ymm2[0],ymm4[2],ymm2[2]
	vmovdqa	(%rdx), %ymm7
	vpxor	%ymm3, %ymm6, %ymm8
	vpand	%ymm14, %ymm8, %ymm8
	vpshufb	%ymm8, %ymm7, %ymm7
	vpxor	%ymm7, %ymm0, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm7
	vpshufb	%ymm8, %ymm7, %ymm7
	vpxor	%ymm7, %ymm1, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm7
	vpshufb	%ymm8, %ymm7, %ymm7
	vpxor	%ymm7, %ymm5, %ymm5
	vmovdqa	%ymm5, 64(%rdi)
	vmovdqa	96(%rdx), %ymm7
	vpshufb	%ymm8, %ymm7, %ymm7
	vpsrlw	$4, %ymm6, %ymm6
	vpand	%ymm6, %ymm13, %ymm6
	vpxor	%ymm7, %ymm6, %ymm6
	vmovdqa	%ymm6, 96(%rdi)
	vpsrlw	$4, %ymm3, %ymm3
	vpxor	%ymm3, %ymm0, %ymm3
	vmovdqa	(%rdx), %ymm7
	vpand	%ymm3, %ymm14, %ymm3
	vpshufb	%ymm3, %ymm7, %ymm7
	vpxor	%ymm7, %ymm1, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm7
	vpshufb	%ymm3, %ymm7, %ymm7
	vpxor	%ymm7, %ymm5, %ymm5
	vmovdqa	%ymm5, 32(%rdi)
	vmovdqa	64(%rdx), %ymm7
	vpshufb	%ymm3, %ymm7, %ymm7
	vpxor	%ymm7, %ymm6, %ymm6
	vmovdqa	%ymm6, 64(%rdi)
	vmovdqa	96(%rdx), %ymm7
	vpshufb	%ymm3, %ymm7, %ymm3
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm3, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpunpckhqdq	%ymm2, %ymm4, %ymm2     # ymm2 = ymm4[1],ymm2[1],ymm4[3],ymm2[3]
	vpxor	%ymm2, %ymm1, %ymm3
	vmovdqa	(%rdx), %ymm4
	vpand	%ymm3, %ymm14, %ymm3
	vpshufb	%ymm3, %ymm4, %ymm4
	vpxor	%ymm4, %ymm5, %ymm4
	vmovdqa	%ymm4, (%rdi)
	vmovdqa	32(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm6, %ymm5
	vmovdqa	%ymm5, 32(%rdi)
	vmovdqa	64(%rdx), %ymm6
	vpshufb	%ymm3, %ymm6, %ymm6
	vpxor	%ymm6, %ymm0, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm6
	vpshufb	%ymm3, %ymm6, %ymm3
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm1, %ymm13, %ymm1
	vpxor	%ymm3, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpsrlw	$4, %ymm2, %ymm2
	vpxor	%ymm2, %ymm4, %ymm2
	vmovdqa	(%rdx), %ymm3
	vpand	%ymm2, %ymm14, %ymm2
	vpshufb	%ymm2, %ymm3, %ymm3
	vpxor	%ymm3, %ymm5, %ymm3
	vmovdqa	%ymm3, (%rdi)
	vmovdqa	32(%rdx), %ymm3
	vpshufb	%ymm2, %ymm3, %ymm3
	vpxor	%ymm3, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm0
	vpshufb	%ymm2, %ymm0, %ymm0
	vpxor	%ymm0, %ymm1, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm0
	vpshufb	%ymm2, %ymm0, %ymm0
	vpsrlw	$4, %ymm4, %ymm1
	vpand	%ymm1, %ymm13, %ymm1
	vpxor	%ymm0, %ymm1, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	movl	$8, %ecx
	testb	$1, %r8b
	movl	$0, %r8d
	jne	.LBB3_1
# %bb.2:
	addq	$136, %rsp
	.cfi_def_cfa_offset 8
	vzeroupper
	retq
.Lfunc_end3:
	.size	_ZN12_GLOBAL__N_110fold_blockILm16EPKPKhEEvPDv4_xT0_PKS5_, .Lfunc_end3-_ZN12_GLOBAL__N_110fold_blockILm16EPKPKhEEvPDv4_xT0_PKS5_
	.cfi_endproc
                                        # -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               # -- Begin function _ZN12_GLOBAL__N_110fold_blockILm32EPKPKhEEvPDv4_xT0_PKS5_
.LCPI4_0:
	.quad	1085102592571150095             # 0xf0f0f0f0f0f0f0f
	.section	.rodata.cst32,"aM",@progbits,32
	.p2align	5
.LCPI4_1:
	.zero	32,15
	.text
	.p2align	4, 0x90
	.type	_ZN12_GLOBAL__N_110fold_blockILm32EPKPKhEEvPDv4_xT0_PKS5_,@function
_ZN12_GLOBAL__N_110fold_blockILm32EPKPKhEEvPDv4_xT0_PKS5_: # @_ZN12_GLOBAL__N_110fold_blockILm32EPKPKhEEvPDv4_xT0_PKS5_
	.cfi_startproc
# %bb.0:
	subq	$136, %rsp
	.cfi_def_cfa_offset 144
	movq	$-8, %rax
	vpbroadcastq	.LCPI4_0(%rip), %ymm0   # ymm0 = [1085102592571150095,1085102592571150095,1085102592571150095,1085102592571150095]
	vmovdqu	%ymm0, -128(%rsp)               # 32-byte Spill
	.p2align	4, 0x90
.LBB4_1:                                # =>This Inner Loop Header: Depth=1
	movq	128(%rsi), %r8
	movq	(%rsi), %rcx
	vmovq	8(%r8,%rax), %xmm2              # xmm2 = mem[0],zero
	movq	8(%rsi), %r8
	vmovq	8(%rcx,%rax), %xmm3             # xmm3 = mem[0],zero
	movq	136(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm4             # xmm4 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm5              # xmm5 = mem[0],zero
	movq	16(%rsi), %r8
	movq	144(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm6             # xmm6 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm7              # xmm7 = mem[0],zero
	movq	24(%rsi), %r8
	movq	152(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm1             # xmm1 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm8              # xmm8 = mem[0],zero
	movq	32(%rsi), %r8
	movq	160(%rsi), %rcx
	vinserti128	$1, %xmm2, %ymm3, %ymm10
	vmovq	8(%rcx,%rax), %xmm2             # xmm2 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm9              # xmm9 = mem[0],zero
	movq	40(%rsi), %r8
	vinserti128	$1, %xmm4, %ymm5, %ymm14
	movq	168(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm4             # xmm4 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm12             # xmm12 = mem[0],zero
	vinserti128	$1, %xmm6, %ymm7, %ymm11
	movq	48(%rsi), %r8
	movq	176(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm7             # xmm7 = mem[0],zero
	vinserti128	$1, %xmm1, %ymm8, %ymm5
	vmovq	8(%r8,%rax), %xmm1              # xmm1 = mem[0],zero
	movq	56(%rsi), %r8
	movq	184(%rsi), %rcx
	vinserti128	$1, %xmm2, %ymm9, %ymm6
	vmovq	8(%rcx,%rax), %xmm2             # xmm2 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm8              # xmm8 = mem[0],zero
	movq	64(%rsi), %r8
	vinserti128	$1, %xmm4, %ymm12, %ymm9
	movq	192(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm4             # xmm4 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm12             # xmm12 = mem[0],zero
	vinserti128	$1, %xmm7, %ymm1, %ymm7
	movq	72(%rsi), %r8
	movq	200(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm1             # xmm1 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm8, %ymm13
	vmovq	8(%r8,%rax), %xmm2              # xmm2 = mem[0],zero
	movq	80(%rsi), %r8
	movq	208(%rsi), %rcx
	vinserti128	$1, %xmm4, %ymm12, %ymm4
	vmovq	8(%rcx,%rax), %xmm3             # xmm3 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm8              # xmm8 = mem[0],zero
	movq	88(%rsi), %r8
	vinserti128	$1, %xmm1, %ymm2, %ymm1
	movq	216(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm2             # xmm2 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm12             # xmm12 = mem[0],zero
	vinserti128	$1, %xmm3, %ymm8, %ymm15
	vinserti128	$1, %xmm2, %ymm12, %ymm12
	movq	96(%rsi), %r8
	movq	224(%rsi), %rcx
	vpunpcklbw	%ymm14, %ymm10, %ymm3   # ymm3 = ymm10[0],ymm14[0],ymm10[1],ymm14[1],ymm10[2],ymm14[2],ymm10[3],ymm14[3],ymm10[4],ymm14[4],ymm10[5],ymm14[5],ymm10[6],ymm14[6],ymm10[7],ymm14[7],ymm10[16],ymm14[16],ymm10[17],ymm14[17],ymm10[18],ymm14[18],ymm10[19],ymm14[19],ymm10[20],ymm14[20],ymm10[21],ymm14[21],ymm10[22],ymm14[22],ymm10[23],ymm14[23]
	vmovdqu	%ymm3, -96(%rsp)                # 32-byte Spill
	vmovq	8(%rcx,%rax), %xmm2             # xmm2 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm8              # xmm8 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm8, %ymm10
	vpunpcklbw	%ymm5, %ymm11, %ymm8    # ymm8 = ymm11[0],ymm5[0],ymm11[1],ymm5[1],ymm11[2],ymm5[2],ymm11[3],ymm5[3],ymm11[4],ymm5[4],ymm11[5],ymm5[5],ymm11[6],ymm5[6],ymm11[7],ymm5[7],ymm11[16],ymm5[16],ymm11[17],ymm5[17],ymm11[18],ymm5[18],ymm11[19],ymm5[19],ymm11[20],ymm5[20],ymm11[21],ymm5[21],ymm11[22],ymm5[22],ymm11[23],ymm5[23]
	vmovdqu	%ymm8, -64(%rsp)                # 32-byte Spill
	movq	104(%rsi), %r8
	movq	232(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm5             # xmm5 = mem[0],zero
	vpunpcklbw	%ymm9, %ymm6, %ymm0     # ymm0 = ymm6[0],ymm9[0],ymm6[1],ymm9[1],ymm6[2],ymm9[2],ymm6[3],ymm9[3],ymm6[4],ymm9[4],ymm6[5],ymm9[5],ymm6[6],ymm9[6],ymm6[7],ymm9[7],ymm6[16],ymm9[16],ymm6[17],ymm9[17],ymm6[18],ymm9[18],ymm6[19],ymm9[19],ymm6[20],ymm9[20],ymm6[21],ymm9[21],ymm6[22],ymm9[22],ymm6[23],ymm9[23]
	vmovdqu	%ymm0, -32(%rsp)                # 32-byte Spill
	vmovq	8(%r8,%rax), %xmm6              # xmm6 = mem[0],zero
	vinserti128	$1, %xmm5, %ymm6, %ymm5
	movq	112(%rsi), %r8
	vpunpcklbw	%ymm13, %ymm7, %ymm6    # ymm6 = ymm7[0],ymm13[0],ymm7[1],ymm13[1],ymm7[2],ymm13[2],ymm7[3],ymm13[3],ymm7[4],ymm13[4],ymm7[5],ymm13[5],ymm7[6],ymm13[6],ymm7[7],ymm13[7],ymm7[16],ymm13[16],ymm7[17],ymm13[17],ymm7[18],ymm13[18],ymm7[19],ymm13[19],ymm7[20],ymm13[20],ymm7[21],ymm13[21],ymm7[22],ymm13[22],ymm7[23],ymm13[23]
	vmovdqu	%ymm6, (%rsp)                   # 32-byte Spill
	movq	240(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm7             # xmm7 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm9              # xmm9 = mem[0],zero
	vpunpcklbw	%ymm1, %ymm4, %ymm13    # ymm13 = ymm4[0],ymm1[0],ymm4[1],ymm1[1],ymm4[2],ymm1[2],ymm4[3],ymm1[3],ymm4[4],ymm1[4],ymm4[5],ymm1[5],ymm4[6],ymm1[6],ymm4[7],ymm1[7],ymm4[16],ymm1[16],ymm4[17],ymm1[17],ymm4[18],ymm1[18],ymm4[19],ymm1[19],ymm4[20],ymm1[20],ymm4[21],ymm1[21],ymm4[22],ymm1[22],ymm4[23],ymm1[23]
	vmovdqu	%ymm13, 32(%rsp)                # 32-byte Spill
	vinserti128	$1, %xmm7, %ymm9, %ymm7
	movq	120(%rsi), %r8
	movq	248(%rsi), %rcx
	vpunpcklbw	%ymm12, %ymm15, %ymm9   # ymm9 = ymm15[0],ymm12[0],ymm15[1],ymm12[1],ymm15[2],ymm12[2],ymm15[3],ymm12[3],ymm15[4],ymm12[4],ymm15[5],ymm12[5],ymm15[6],ymm12[6],ymm15[7],ymm12[7],ymm15[16],ymm12[16],ymm15[17],ymm12[17],ymm15[18],ymm12[18],ymm15[19],ymm12[19],ymm15[20],ymm12[20],ymm15[21],ymm12[21],ymm15[22],ymm12[22],ymm15[23],ymm12[23]
	vmovq	8(%rcx,%rax), %xmm4             # xmm4 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm11             # xmm11 = mem[0],zero
	vinserti128	$1, %xmm4, %ymm11, %ymm11
	vpunpcklbw	%ymm5, %ymm10, %ymm1    # ymm1 = ymm10[0],ymm5[0],ymm10[1],ymm5[1],ymm10[2],ymm5[2],ymm10[3],ymm5[3],ymm10[4],ymm5[4],ymm10[5],ymm5[5],ymm10[6],ymm5[6],ymm10[7],ymm5[7],ymm10[16],ymm5[16],ymm10[17],ymm5[17],ymm10[18],ymm5[18],ymm10[19],ymm5[19],ymm10[20],ymm5[20],ymm10[21],ymm5[21],ymm10[22],ymm5[22],ymm10[23],ymm5[23]
	vmovdqu	%ymm1, 64(%rsp)                 # 32-byte Spill
	vpunpcklbw	%ymm11, %ymm7, %ymm2    # ymm2 = ymm7[0],ymm11[0],ymm7[1],ymm11[1],ymm7[2],ymm11[2],ymm7[3],ymm11[3],ymm7[4],ymm11[4],ymm7[5],ymm11[5],ymm7[6],ymm11[6],ymm7[7],ymm11[7],ymm7[16],ymm11[16],ymm7[17],ymm11[17],ymm7[18],ymm11[18],ymm7[19],ymm11[19],ymm7[20],ymm11[20],ymm7[21],ymm11[21],ymm7[22],ymm11[22],ymm7[23],ymm11[23]
	vmovdqu	%ymm2, 96(%rsp)                 # 32-byte Spill
	vpunpcklwd	%ymm8, %ymm3, %ymm12    # ymm12 = ymm3[0],ymm8[0],ymm3[1],ymm8[1],ymm3[2],ymm8[2],ymm3[3],ymm8[3],ymm3[8],ymm8[8],ymm3[9],ymm8[9],ymm3[10],ymm8[10],ymm3[11],ymm8[11]
	vpunpcklwd	%ymm6, %ymm0, %ymm6     # ymm6 = ymm0[0],ymm6[0],ymm0[1],ymm6[1],ymm0[2],ymm6[2],ymm0[3],ymm6[3],ymm0[8],ymm6[8],ymm0[9],ymm6[9],ymm0[10],ymm6[10],ymm0[11],ymm6[11]
	vpunpcklwd	%ymm9, %ymm13, %ymm10   # ymm10 = ymm13[0],ymm9[0],ymm13[1],ymm9[1],ymm13[2],ymm9[2],ymm13[3],ymm9[3],ymm13[8],ymm9[8],ymm13[9],ymm9[9],ymm13[10],ymm9[10],ymm13[11],ymm9[11]
	vpunpcklwd	%ymm2, %ymm1, %ymm11    # ymm11 = ymm1[0],ymm2[0],ymm1[1],ymm2[1],ymm1[2],ymm2[2],ymm1[3],ymm2[3],ymm1[8],ymm2[8],ymm1[9],ymm2[9],ymm1[10],ymm2[10],ymm1[11],ymm2[11]
	vpunpckldq	%ymm6, %ymm12, %ymm14   # ymm14 = ymm12[0],ymm6[0],ymm12[1],ymm6[1],ymm12[4],ymm6[4],ymm12[5],ymm6[5]
	vpunpckldq	%ymm11, %ymm10, %ymm15  # ymm15 = ymm10[0],ymm11[0],ymm10[1],ymm11[1],ymm10[4],ymm11[4],ymm10[5],ymm11[5]
	vpunpcklqdq	%ymm15, %ymm14, %ymm7   # ymm7 = ymm14[0],ymm15[0],ymm14[2],ymm15[2]
	vmovdqa	(%rdi), %ymm0
	vpxor	%ymm0, %ymm7, %ymm2
	vmovdqa	.LCPI4_1(%rip), %ymm8           # ymm8 = [15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15]
	vpand	%ymm2, %ymm8, %ymm2
	vmovdqa	(%rdx), %ymm3
	vpshufb	%ymm2, %ymm3, %ymm3
	vpxor	32(%rdi), %ymm3, %ymm3
	vmovdqa	%ymm3, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm2, %ymm4, %ymm4
	vpxor	64(%rdi), %ymm4, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm2, %ymm5, %ymm5
	vpxor	96(%rdi), %ymm5, %ymm5
	vmovdqa	%ymm5, 64(%rdi)
	vmovdqa	96(%rdx), %ymm1
	vpshufb	%ymm2, %ymm1, %ymm1
	vpsrlw	$4, %ymm0, %ymm0
	vmovdqu	-128(%rsp), %ymm13              # 32-byte Reload
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm1, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpsrlw	$4, %ymm7, %ymm1
	vpxor	%ymm1, %ymm3, %ymm1
	vpand	%ymm1, %ymm8, %ymm1
	vmovdqa	(%rdx), %ymm2
	vpshufb	%ymm1, %ymm2, %ymm2
	vpxor	%ymm2, %ymm4, %ymm2
	vmovdqa	%ymm2, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm1, %ymm4, %ymm4
	vpxor	%ymm4, %ymm5, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm1, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vpunpckhdq	%ymm6, %ymm12, %ymm12   # ymm12 = ymm12[2],ymm6[2],ymm12[3],ymm6[3],ymm12[6],ymm6[6],ymm12[7],ymm6[7]
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm1, %ymm5, %ymm1
	vpsrlw	$4, %ymm3, %ymm3
	vpand	%ymm3, %ymm13, %ymm3
	vpxor	%ymm1, %ymm3, %ymm1
	vpunpckhqdq	%ymm15, %ymm14, %ymm3   # ymm3 = ymm14[1],ymm15[1],ymm14[3],ymm15[3]
	vmovdqa	%ymm1, 96(%rdi)
	vpxor	%ymm3, %ymm2, %ymm5
	vpand	%ymm5, %ymm8, %ymm5
	vmovdqa	(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm4, %ymm4
	vmovdqa	%ymm4, (%rdi)
	vmovdqa	32(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm1, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqa	96(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm5
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm2, %ymm13, %ymm2
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, 96(%rdi)
	vpsrlw	$4, %ymm3, %ymm3
	vpxor	%ymm3, %ymm4, %ymm3
	vpand	%ymm3, %ymm8, %ymm3
	vmovdqa	(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm1, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm3
	vpsrlw	$4, %ymm4, %ymm4
	vpand	%ymm4, %ymm13, %ymm4
	vpunpckhdq	%ymm11, %ymm10, %ymm10  # ymm10 = ymm10[2],ymm11[2],ymm10[3],ymm11[3],ymm10[6],ymm11[6],ymm10[7],ymm11[7]
	vpxor	%ymm3, %ymm4, %ymm3
	vmovdqa	%ymm3, 96(%rdi)
	vpunpcklqdq	%ymm10, %ymm12, %ymm4   # ymm4 = ymm12[0],ymm10[0],ymm12[2],ymm10[2]
	vpxor	%ymm4, %ymm0, %ymm5
	vpand	%ymm5, %ymm8, %ymm5
	vmovdqa	%ymm8, %ymm14
	vmovdqa	(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm1, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm2, %ymm2
	vmovdqa	%ymm2, 32(%rdi)
	vmovdqa	64(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm3, %ymm3
	vmovdqa	%ymm3, 64(%rdi)
	vmovdqa	96(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm5
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpsrlw	$4, %ymm4, %ymm4
	vpxor	%ymm4, %ymm1, %ymm4
	vmovdqa	(%rdx), %ymm5
	vpand	%ymm4, %ymm8, %ymm4
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, (%rdi)
	vmovdqa	32(%rdx), %ymm5
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm3, %ymm3
	vmovdqa	%ymm3, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm4, %ymm5, %ymm4
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm1, %ymm13, %ymm1
	vpxor	%ymm4, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpunpckhqdq	%ymm10, %ymm12, %ymm4   # ymm4 = ymm12[1],ymm10[1],ymm12[3],ymm10[3]
	vpxor	%ymm4, %ymm2, %ymm5
	vmovdqa	(%rdx), %ymm7
	vpand	%ymm5, %ymm8, %ymm5
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm3, %ymm7
	vmovdqa	%ymm7, (%rdi)
	vmovdqa	32(%rdx), %ymm3
	vpshufb	%ymm5, %ymm3, %ymm3
	vpxor	%ymm3, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm3
	vpshufb	%ymm5, %ymm3, %ymm3
	vpxor	%ymm3, %ymm1, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqu	-96(%rsp), %ymm3                # 32-byte Reload
	vpunpckhwd	-64(%rsp), %ymm3, %ymm3 # 32-byte Folded Reload
                                        # ymm3 = ymm3[4],mem[4],ymm3[5],mem[5],ymm3[6],mem[6],ymm3[7],mem[7],ymm3[12],mem[12],ymm3[13],mem[13],ymm3[14],mem[14],ymm3[15],mem[15]
	vmovdqa	96(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm5
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm2, %ymm13, %ymm2
	vpxor	%ymm5, %ymm2, %ymm5
	vmovdqa	%ymm5, 96(%rdi)
	vpsrlw	$4, %ymm4, %ymm2
	vpxor	%ymm2, %ymm7, %ymm2
	vmovdqa	(%rdx), %ymm4
	vpand	%ymm2, %ymm14, %ymm10
	vpshufb	%ymm10, %ymm4, %ymm2
	vmovdqu	-32(%rsp), %ymm4                # 32-byte Reload
	vpunpckhwd	(%rsp), %ymm4, %ymm6    # 32-byte Folded Reload
                                        # ymm6 = ymm4[4],mem[4],ymm4[5],mem[5],ymm4[6],mem[6],ymm4[7],mem[7],ymm4[12],mem[12],ymm4[13],mem[13],ymm4[14],mem[14],ymm4[15],mem[15]
	vpxor	%ymm2, %ymm0, %ymm8
	vmovdqa	%ymm8, (%rdi)
	vmovdqa	32(%rdx), %ymm0
	vmovdqu	32(%rsp), %ymm2                 # 32-byte Reload
	vpunpckhwd	%ymm9, %ymm2, %ymm2     # ymm2 = ymm2[4],ymm9[4],ymm2[5],ymm9[5],ymm2[6],ymm9[6],ymm2[7],ymm9[7],ymm2[12],ymm9[12],ymm2[13],ymm9[13],ymm2[14],ymm9[14],ymm2[15],ymm9[15]
	vpshufb	%ymm10, %ymm0, %ymm0
	vpxor	%ymm0, %ymm1, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vpsrlw	$4, %ymm7, %ymm1
	vmovdqa	64(%rdx), %ymm4
	vpshufb	%ymm10, %ymm4, %ymm4
	vpxor	%ymm4, %ymm5, %ymm9
	vpand	%ymm1, %ymm13, %ymm1
	vmovdqa	%ymm9, 64(%rdi)
	vmovdqa	96(%rdx), %ymm4
	vpshufb	%ymm10, %ymm4, %ymm5
	vmovdqu	64(%rsp), %ymm4                 # 32-byte Reload
	vpunpckhwd	96(%rsp), %ymm4, %ymm4  # 32-byte Folded Reload
                                        # ymm4 = ymm4[4],mem[4],ymm4[5],mem[5],ymm4[6],mem[6],ymm4[7],mem[7],ymm4[12],mem[12],ymm4[13],mem[13],ymm4[14],mem[14],ymm4[15],mem[15]
	vpxor	%ymm5, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpunpckldq	%ymm6, %ymm3, %ymm5     # ymm5 = ymm3[0],ymm6[0],ymm3[1],ymm6[1],ymm3[4],ymm6[4],ymm3[5],ymm6[5]
	vpunpckldq	%ymm4, %ymm2, %ymm7     # ymm7 = ymm2[0],ymm4[0],ymm2[1],ymm4[1],ymm2[4],ymm4[4],ymm2[5],ymm4[5]
	vpunpcklqdq	%ymm7, %ymm5, %ymm10    # ymm10 = ymm5[0],ymm7[0],ymm5[2],ymm7[2]
	vpxor	%ymm10, %ymm8, %ymm11
	vmovdqa	(%rdx), %ymm12
	vpand	%ymm14, %ymm11, %ymm11
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm0, %ymm12, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm12, %ymm9, %ymm9
	vmovdqa	%ymm9, 32(%rdi)
	vmovdqa	64(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm1, %ymm12, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqa	96(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm11
	vpsrlw	$4, %ymm8, %ymm8
	vpand	%ymm13, %ymm8, %ymm8
	vpxor	%ymm11, %ymm8, %ymm8
	vmovdqa	%ymm8, 96(%rdi)
	vpsrlw	$4, %ymm10, %ymm10
	vmovdqa	(%rdx), %ymm11
	vpxor	%ymm0, %ymm10, %ymm10
	vmovdqa	%ymm14, %ymm12
	vpand	%ymm14, %ymm10, %ymm10
	vpshufb	%ymm10, %ymm11, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vmovdqa	%ymm9, (%rdi)
	vmovdqa	32(%rdx), %ymm11
	vpshufb	%ymm10, %ymm11, %ymm11
	vpxor	%ymm1, %ymm11, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm11
	vpshufb	%ymm10, %ymm11, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vmovdqa	%ymm8, 64(%rdi)
	vmovdqa	96(%rdx), %ymm11
	vpshufb	%ymm10, %ymm11, %ymm10
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm0, %ymm10, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpunpckhqdq	%ymm7, %ymm5, %ymm5     # ymm5 = ymm5[1],ymm7[1],ymm5[3],ymm7[3]
	vpxor	%ymm5, %ymm9, %ymm7
	vmovdqa	(%rdx), %ymm10
	vpand	%ymm7, %ymm14, %ymm7
	vmovdqa	%ymm14, %ymm11
	vpshufb	%ymm7, %ymm10, %ymm10
	vpxor	%ymm1, %ymm10, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm10
	vpshufb	%ymm7, %ymm10, %ymm10
	vpxor	%ymm10, %ymm8, %ymm8
	vmovdqa	%ymm8, 32(%rdi)
	vmovdqa	64(%rdx), %ymm10
	vpshufb	%ymm7, %ymm10, %ymm10
	vpxor	%ymm0, %ymm10, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm10
	vpshufb	%ymm7, %ymm10, %ymm7
	vpsrlw	$4, %ymm9, %ymm9
	vpand	%ymm13, %ymm9, %ymm9
	vpxor	%ymm7, %ymm9, %ymm7
	vmovdqa	%ymm7, 96(%rdi)
	vpunpckhdq	%ymm6, %ymm3, %ymm3     # ymm3 = ymm3[2],ymm6[2],ymm3[3],ymm6[3],ymm3[6],ymm6[6],ymm3[7],ymm6[7]
	vpsrlw	$4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm1, %ymm5
	vmovdqa	(%rdx), %ymm6
	vpand	%ymm5, %ymm14, %ymm5
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm8, %ymm6
	vmovdqa	%ymm6, (%rdi)
	vmovdqa	32(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm0, %ymm8, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vpsrlw	$4, %ymm1, %ymm1
	vmovdqa	64(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm7, %ymm8, %ymm7
	vpand	%ymm1, %ymm13, %ymm1
	vmovdqa	%ymm7, 64(%rdi)
	vmovdqa	96(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm5
	vpunpckhdq	%ymm4, %ymm2, %ymm2     # ymm2 = ymm2[2],ymm4[2],ymm2[3],ymm4[3],ymm2[6],ymm4[6],ymm2[7],ymm4[7]
	vpxor	%ymm5, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpunpcklqdq	%ymm2, %ymm3, %ymm4     # ymm4 = ymm3[0],ymm2[0],ymm3[2],ymm2[2]
	vpxor	%ymm4, %ymm6, %ymm5
	vmovdqa	(%rdx), %ymm8
	vpand	%ymm5, %ymm14, %ymm5
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm0, %ymm8, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm7, %ymm8, %ymm7
	vmovdqa	%ymm7, 32(%rdi)
	vmovdqa	64(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm1, %ymm8, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqa	96(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm5
	vpsrlw	$4, %ymm6, %ymm6
	vpand	%ymm6, %ymm13, %ymm6
	vpxor	%ymm5, %ymm6, %ymm5
	vmovdqa	%ymm5, 96(%rdi)
	vpsrlw	$4, %ymm4, %ymm4
	vpxor	%ymm4, %ymm0, %ymm4
	vmovdqa	(%rdx), %ymm6
	vpand	%ymm4, %ymm14, %ymm4
	vpshufb	%ymm4, %ymm6, %ymm6
	vpxor	%ymm6, %ymm7, %ymm6
	vmovdqa	%ymm6, (%rdi)
	vmovdqa	32(%rdx), %ymm7
	vpshufb	%ymm4, %ymm7, %ymm7
	vpxor	%ymm7, %ymm1, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm7
	vpshufb	%ymm4, %ymm7, %ymm7
	vpxor	%ymm7, %ymm5, %ymm5
	vmovdqa	%ymm5, 64(%rdi)
	vmovdqa	96(%rdx), %ymm7
	vpshufb	%ymm4, %ymm7, %ymm4
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm4, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpunpckhqdq	%ymm2, %ymm3, %ymm2     # ymm2 = ymm3[1],ymm2[1],ymm3[3],ymm2[3]
	vpxor	%ymm2, %ymm6, %ymm3
	vmovdqa	(%rdx), %ymm4
	vpand	%ymm3, %ymm14, %ymm3
	vpshufb	%ymm3, %ymm4, %ymm4
	vpxor	%ymm4, %ymm1, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm3, %ymm4, %ymm4
	vpxor	%ymm4, %ymm5, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm3
	vpsrlw	$4, %ymm6, %ymm5
	vpand	%ymm5, %ymm13, %ymm5
	vpxor	%ymm3, %ymm5, %ymm3
	vmovdqa	%ymm3, 96(%rdi)
	vpsrlw	$4, %ymm2, %ymm2
	vmovdqa	(%rdx), %ymm5
	vpxor	%ymm2, %ymm1, %ymm2
	vpand	%ymm2, %ymm14, %ymm2
	vpshufb	%ymm2, %ymm5, %ymm5
	vpxor	%ymm5, %ymm4, %ymm4
	vmovdqa	%ymm4, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm2, %ymm4, %ymm4
	vpxor	%ymm4, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm0
	vpshufb	%ymm2, %ymm0, %ymm0
	vpxor	%ymm0, %ymm3, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm0
	vpshufb	%ymm2, %ymm0, %ymm0
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm1, %ymm13, %ymm1
	vpxor	%ymm0, %ymm1, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	addq	$8, %rax
	cmpq	$24, %rax
	jb	.LBB4_1
# %bb.2:
	addq	$136, %rsp
	.cfi_def_cfa_offset 8
	vzeroupper
	retq
.Lfunc_end4:
	.size	_ZN12_GLOBAL__N_110fold_blockILm32EPKPKhEEvPDv4_xT0_PKS5_, .Lfunc_end4-_ZN12_GLOBAL__N_110fold_blockILm32EPKPKhEEvPDv4_xT0_PKS5_
	.cfi_endproc
                                        # -- End function
	.section	.rodata.cst8,"aM",@progbits,8
	.p2align	3                               # -- Begin function _ZN12_GLOBAL__N_110fold_blockILm64EPKPKhEEvPDv4_xT0_PKS5_
.LCPI5_0:
	.quad	1085102592571150095             # 0xf0f0f0f0f0f0f0f
	.section	.rodata.cst32,"aM",@progbits,32
	.p2align	5
.LCPI5_1:
	.zero	32,15
	.text
	.p2align	4, 0x90
	.type	_ZN12_GLOBAL__N_110fold_blockILm64EPKPKhEEvPDv4_xT0_PKS5_,@function
_ZN12_GLOBAL__N_110fold_blockILm64EPKPKhEEvPDv4_xT0_PKS5_: # @_ZN12_GLOBAL__N_110fold_blockILm64EPKPKhEEvPDv4_xT0_PKS5_
	.cfi_startproc
# %bb.0:
	subq	$136, %rsp
	.cfi_def_cfa_offset 144
	movq	$-8, %rax
	vpbroadcastq	.LCPI5_0(%rip), %ymm0   # ymm0 = [1085102592571150095,1085102592571150095,1085102592571150095,1085102592571150095]
	vmovdqu	%ymm0, -128(%rsp)               # 32-byte Spill
	.p2align	4, 0x90
.LBB5_1:                                # =>This Inner Loop Header: Depth=1
	movq	128(%rsi), %r8
	movq	(%rsi), %rcx
	vmovq	8(%r8,%rax), %xmm2              # xmm2 = mem[0],zero
	movq	8(%rsi), %r8
	vmovq	8(%rcx,%rax), %xmm3             # xmm3 = mem[0],zero
	movq	136(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm4             # xmm4 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm5              # xmm5 = mem[0],zero
	movq	16(%rsi), %r8
	movq	144(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm6             # xmm6 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm7              # xmm7 = mem[0],zero
	movq	24(%rsi), %r8
	movq	152(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm1             # xmm1 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm8              # xmm8 = mem[0],zero
	movq	32(%rsi), %r8
	movq	160(%rsi), %rcx
	vinserti128	$1, %xmm2, %ymm3, %ymm10
	vmovq	8(%rcx,%rax), %xmm2             # xmm2 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm9              # xmm9 = mem[0],zero
	movq	40(%rsi), %r8
	vinserti128	$1, %xmm4, %ymm5, %ymm14
	movq	168(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm4             # xmm4 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm12             # xmm12 = mem[0],zero
	vinserti128	$1, %xmm6, %ymm7, %ymm11
	movq	48(%rsi), %r8
	movq	176(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm7             # xmm7 = mem[0],zero
	vinserti128	$1, %xmm1, %ymm8, %ymm5
	vmovq	8(%r8,%rax), %xmm1              # xmm1 = mem[0],zero
	movq	56(%rsi), %r8
	movq	184(%rsi), %rcx
	vinserti128	$1, %xmm2, %ymm9, %ymm6
	vmovq	8(%rcx,%rax), %xmm2             # xmm2 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm8              # xmm8 = mem[0],zero
	movq	64(%rsi), %r8
	vinserti128	$1, %xmm4, %ymm12, %ymm9
	movq	192(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm4             # xmm4 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm12             # xmm12 = mem[0],zero
	vinserti128	$1, %xmm7, %ymm1, %ymm7
	movq	72(%rsi), %r8
	movq	200(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm1             # xmm1 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm8, %ymm13
	vmovq	8(%r8,%rax), %xmm2              # xmm2 = mem[0],zero
	movq	80(%rsi), %r8
	movq	208(%rsi), %rcx
	vinserti128	$1, %xmm4, %ymm12, %ymm4
	vmovq	8(%rcx,%rax), %xmm3             # xmm3 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm8              # xmm8 = mem[0],zero
	movq	88(%rsi), %r8
	vinserti128	$1, %xmm1, %ymm2, %ymm1
	movq	216(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm2             # xmm2 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm12             # xmm12 = mem[0],zero
	vinserti128	$1, %xmm3, %ymm8, %ymm15
	vinserti128	$1, %xmm2, %ymm12, %ymm12
	movq	96(%rsi), %r8
	movq	224(%rsi), %rcx
	vpunpcklbw	%ymm14, %ymm10, %ymm3   # ymm3 = ymm10[0],ymm14[0],ymm10[1],ymm14[1],ymm10[2],ymm14[2],ymm10[3],ymm14[3],ymm10[4],ymm14[4],ymm10[5],ymm14[5],ymm10[6],ymm14[6],ymm10[7],ymm14[7],ymm10[16],ymm14[16],ymm10[17],ymm14[17],ymm10[18],ymm14[18],ymm10[19],ymm14[19],ymm10[20],ymm14[20],ymm10[21],ymm14[21],ymm10[22],ymm14[22],ymm10[23],ymm14[23]
	vmovdqu	%ymm3, -96(%rsp)                # 32-byte Spill
	vmovq	8(%rcx,%rax), %xmm2             # xmm2 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm8              # xmm8 = mem[0],zero
	vinserti128	$1, %xmm2, %ymm8, %ymm10
	vpunpcklbw	%ymm5, %ymm11, %ymm8    # ymm8 = ymm11[0],ymm5[0],ymm11[1],ymm5[1],ymm11[2],ymm5[2],ymm11[3],ymm5[3],ymm11[4],ymm5[4],ymm11[5],ymm5[5],ymm11[6],ymm5[6],ymm11[7],ymm5[7],ymm11[16],ymm5[16],ymm11[17],ymm5[17],ymm11[18],ymm5[18],ymm11[19],ymm5[19],ymm11[20],ymm5[20],ymm11[21],ymm5[21],ymm11[22],ymm5[22],ymm11[23],ymm5[23]
	vmovdqu	%ymm8, -64(%rsp)                # 32-byte Spill
	movq	104(%rsi), %r8
	movq	232(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm5             # xmm5 = mem[0],zero
	vpunpcklbw	%ymm9, %ymm6, %ymm0     # ymm0 = ymm6[0],ymm9[0],ymm6[1],ymm9[1],ymm6[2],ymm9[2],ymm6[3],ymm9[3],ymm6[4],ymm9[4],ymm6[5],ymm9[5],ymm6[6],ymm9[6],ymm6[7],ymm9[7],ymm6[16],ymm9[16],ymm6[17],ymm9[17],ymm6[18],ymm9[18],ymm6[19],ymm9[19],ymm6[20],ymm9[20],ymm6[21],ymm9[21],ymm6[22],ymm9[22],ymm6[23],ymm9[23]
	vmovdqu	%ymm0, -32(%rsp)                # 32-byte Spill
	vmovq	8(%r8,%rax), %xmm6              # xmm6 = mem[0],zero
	vinserti128	$1, %xmm5, %ymm6, %ymm5
	movq	112(%rsi), %r8
	vpunpcklbw	%ymm13, %ymm7, %ymm6    # ymm6 = ymm7[0],ymm13[0],ymm7[1],ymm13[1],ymm7[2],ymm13[2],ymm7[3],ymm13[3],ymm7[4],ymm13[4],ymm7[5],ymm13[5],ymm7[6],ymm13[6],ymm7[7],ymm13[7],ymm7[16],ymm13[16],ymm7[17],ymm13[17],ymm7[18],ymm13[18],ymm7[19],ymm13[19],ymm7[20],ymm13[20],ymm7[21],ymm13[21],ymm7[22],ymm13[22],ymm7[23],ymm13[23]
	vmovdqu	%ymm6, (%rsp)                   # 32-byte Spill
	movq	240(%rsi), %rcx
	vmovq	8(%rcx,%rax), %xmm7             # xmm7 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm9              # xmm9 = mem[0],zero
	vpunpcklbw	%ymm1, %ymm4, %ymm13    # ymm13 = ymm4[0],ymm1[0],ymm4[1],ymm1[1],ymm4[2],ymm1[2],ymm4[3],ymm1[3],ymm4[4],ymm1[4],ymm4[5],ymm1[5],ymm4[6],ymm1[6],ymm4[7],ymm1[7],ymm4[16],ymm1[16],ymm4[17],ymm1[17],ymm4[18],ymm1[18],ymm4[19],ymm1[19],ymm4[20],ymm1[20],ymm4[21],ymm1[21],ymm4[22],ymm1[22],ymm4[23],ymm1[23]
	vmovdqu	%ymm13, 32(%rsp)                # 32-byte Spill
	vinserti128	$1, %xmm7, %ymm9, %ymm7
	movq	120(%rsi), %r8
	movq	248(%rsi), %rcx
	vpunpcklbw	%ymm12, %ymm15, %ymm9   # ymm9 = ymm15[0],ymm12[0],ymm15[1],ymm12[1],ymm15[2],ymm12[2],ymm15[3],ymm12[3],ymm15[4],ymm12[4],ymm15[5],ymm12[5],ymm15[6],ymm12[6],ymm15[7],ymm12[7],ymm15[16],ymm12[16],ymm15[17],ymm12[17],ymm15[18],ymm12[18],ymm15[19],ymm12[19],ymm15[20],ymm12[20],ymm15[21],ymm12[21],ymm15[22],ymm12[22],ymm15[23],ymm12[23]
	vmovq	8(%rcx,%rax), %xmm4             # xmm4 = mem[0],zero
	vmovq	8(%r8,%rax), %xmm11             # xmm11 = mem[0],zero
	vinserti128	$1, %xmm4, %ymm11, %ymm11
	vpunpcklbw	%ymm5, %ymm10, %ymm1    # ymm1 = ymm10[0],ymm5[0],ymm10[1],ymm5[1],ymm10[2],ymm5[2],ymm10[3],ymm5[3],ymm10[4],ymm5[4],ymm10[5],ymm5[5],ymm10[6],ymm5[6],ymm10[7],ymm5[7],ymm10[16],ymm5[16],ymm10[17],ymm5[17],ymm10[18],ymm5[18],ymm10[19],ymm5[19],ymm10[20],ymm5[20],ymm10[21],ymm5[21],ymm10[22],ymm5[22],ymm10[23],ymm5[23]
	vmovdqu	%ymm1, 64(%rsp)                 # 32-byte Spill
	vpunpcklbw	%ymm11, %ymm7, %ymm2    # ymm2 = ymm7[0],ymm11[0],ymm7[1],ymm11[1],ymm7[2],ymm11[2],ymm7[3],ymm11[3],ymm7[4],ymm11[4],ymm7[5],ymm11[5],ymm7[6],ymm11[6],ymm7[7],ymm11[7],ymm7[16],ymm11[16],ymm7[17],ymm11[17],ymm7[18],ymm11[18],ymm7[19],ymm11[19],ymm7[20],ymm11[20],ymm7[21],ymm11[21],ymm7[22],ymm11[22],ymm7[23],ymm11[23]
	vmovdqu	%ymm2, 96(%rsp)                 # 32-byte Spill
	vpunpcklwd	%ymm8, %ymm3, %ymm12    # ymm12 = ymm3[0],ymm8[0],ymm3[1],ymm8[1],ymm3[2],ymm8[2],ymm3[3],ymm8[3],ymm3[8],ymm8[8],ymm3[9],ymm8[9],ymm3[10],ymm8[10],ymm3[11],ymm8[11]
	vpunpcklwd	%ymm6, %ymm0, %ymm6     # ymm6 = ymm0[0],ymm6[0],ymm0[1],ymm6[1],ymm0[2],ymm6[2],ymm0[3],ymm6[3],ymm0[8],ymm6[8],ymm0[9],ymm6[9],ymm0[10],ymm6[10],ymm0[11],ymm6[11]
	vpunpcklwd	%ymm9, %ymm13, %ymm10   # ymm10 = ymm13[0],ymm9[0],ymm13[1],ymm9[1],ymm13[2],ymm9[2],ymm13[3],ymm9[3],ymm13[8],ymm9[8],ymm13[9],ymm9[9],ymm13[10],ymm9[10],ymm13[11],ymm9[11]
	vpunpcklwd	%ymm2, %ymm1, %ymm11    # ymm11 = ymm1[0],ymm2[0],ymm1[1],ymm2[1],ymm1[2],ymm2[2],ymm1[3],ymm2[3],ymm1[8],ymm2[8],ymm1[9],ymm2[9],ymm1[10],ymm2[10],ymm1[11],ymm2[11]
	vpunpckldq	%ymm6, %ymm12, %ymm14   # ymm14 = ymm12[0],ymm6[0],ymm12[1],ymm6[1],ymm12[4],ymm6[4],ymm12[5],ymm6[5]
	vpunpckldq	%ymm11, %ymm10, %ymm15  # ymm15 = ymm10[0],ymm11[0],ymm10[1],ymm11[1],ymm10[4],ymm11[4],ymm10[5],ymm11[5]
	vpunpcklqdq	%ymm15, %ymm14, %ymm7   # ymm7 = ymm14[0],ymm15[0],ymm14[2],ymm15[2]
	vmovdqa	(%rdi), %ymm0
	vpxor	%ymm0, %ymm7, %ymm2
	vmovdqa	.LCPI5_1(%rip), %ymm8           # ymm8 = [15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15,15]
	vpand	%ymm2, %ymm8, %ymm2
	vmovdqa	(%rdx), %ymm3
	vpshufb	%ymm2, %ymm3, %ymm3
	vpxor	32(%rdi), %ymm3, %ymm3
	vmovdqa	%ymm3, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm2, %ymm4, %ymm4
	vpxor	64(%rdi), %ymm4, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm2, %ymm5, %ymm5
	vpxor	96(%rdi), %ymm5, %ymm5
	vmovdqa	%ymm5, 64(%rdi)
	vmovdqa	96(%rdx), %ymm1
	vpshufb	%ymm2, %ymm1, %ymm1
	vpsrlw	$4, %ymm0, %ymm0
	vmovdqu	-128(%rsp), %ymm13              # 32-byte Reload
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm1, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpsrlw	$4, %ymm7, %ymm1
	vpxor	%ymm1, %ymm3, %ymm1
	vpand	%ymm1, %ymm8, %ymm1
	vmovdqa	(%rdx), %ymm2
	vpshufb	%ymm1, %ymm2, %ymm2
	vpxor	%ymm2, %ymm4, %ymm2
	vmovdqa	%ymm2, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm1, %ymm4, %ymm4
	vpxor	%ymm4, %ymm5, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm1, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vpunpckhdq	%ymm6, %ymm12, %ymm12   # ymm12 = ymm12[2],ymm6[2],ymm12[3],ymm6[3],ymm12[6],ymm6[6],ymm12[7],ymm6[7]
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm1, %ymm5, %ymm1
	vpsrlw	$4, %ymm3, %ymm3
	vpand	%ymm3, %ymm13, %ymm3
	vpxor	%ymm1, %ymm3, %ymm1
	vpunpckhqdq	%ymm15, %ymm14, %ymm3   # ymm3 = ymm14[1],ymm15[1],ymm14[3],ymm15[3]
	vmovdqa	%ymm1, 96(%rdi)
	vpxor	%ymm3, %ymm2, %ymm5
	vpand	%ymm5, %ymm8, %ymm5
	vmovdqa	(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm4, %ymm4
	vmovdqa	%ymm4, (%rdi)
	vmovdqa	32(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm1, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqa	96(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm5
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm2, %ymm13, %ymm2
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, 96(%rdi)
	vpsrlw	$4, %ymm3, %ymm3
	vpxor	%ymm3, %ymm4, %ymm3
	vpand	%ymm3, %ymm8, %ymm3
	vmovdqa	(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm1, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm3
	vpsrlw	$4, %ymm4, %ymm4
	vpand	%ymm4, %ymm13, %ymm4
	vpunpckhdq	%ymm11, %ymm10, %ymm10  # ymm10 = ymm10[2],ymm11[2],ymm10[3],ymm11[3],ymm10[6],ymm11[6],ymm10[7],ymm11[7]
	vpxor	%ymm3, %ymm4, %ymm3
	vmovdqa	%ymm3, 96(%rdi)
	vpunpcklqdq	%ymm10, %ymm12, %ymm4   # ymm4 = ymm12[0],ymm10[0],ymm12[2],ymm10[2]
	vpxor	%ymm4, %ymm0, %ymm5
	vpand	%ymm5, %ymm8, %ymm5
	vmovdqa	%ymm8, %ymm14
	vmovdqa	(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm1, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm2, %ymm2
	vmovdqa	%ymm2, 32(%rdi)
	vmovdqa	64(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm3, %ymm3
	vmovdqa	%ymm3, 64(%rdi)
	vmovdqa	96(%rdx), %ymm7
	vpshufb	%ymm5, %ymm7, %ymm5
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpsrlw	$4, %ymm4, %ymm4
	vpxor	%ymm4, %ymm1, %ymm4
	vmovdqa	(%rdx), %ymm5
	vpand	%ymm4, %ymm8, %ymm4
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm2, %ymm2
	vmovdqa	%ymm2, (%rdi)
	vmovdqa	32(%rdx), %ymm5
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm3, %ymm3
	vmovdqa	%ymm3, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm4, %ymm5, %ymm4
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm1, %ymm13, %ymm1
	vpxor	%ymm4, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpunpckhqdq	%ymm10, %ymm12, %ymm4   # ymm4 = ymm12[1],ymm10[1],ymm12[3],ymm10[3]
	vpxor	%ymm4, %ymm2, %ymm5
	vmovdqa	(%rdx), %ymm7
	vpand	%ymm5, %ymm8, %ymm5
	vpshufb	%ymm5, %ymm7, %ymm7
	vpxor	%ymm7, %ymm3, %ymm7
	vmovdqa	%ymm7, (%rdi)
	vmovdqa	32(%rdx), %ymm3
	vpshufb	%ymm5, %ymm3, %ymm3
	vpxor	%ymm3, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm3
	vpshufb	%ymm5, %ymm3, %ymm3
	vpxor	%ymm3, %ymm1, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqu	-96(%rsp), %ymm3                # 32-byte Reload
	vpunpckhwd	-64(%rsp), %ymm3, %ymm3 # 32-byte Folded Reload
                                        # ymm3 = ymm3[4],mem[4],ymm3[5],mem[5],ymm3[6],mem[6],ymm3[7],mem[7],ymm3[12],mem[12],ymm3[13],mem[13],ymm3[14],mem[14],ymm3[15],mem[15]
	vmovdqa	96(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm5
	vpsrlw	$4, %ymm2, %ymm2
	vpand	%ymm2, %ymm13, %ymm2
	vpxor	%ymm5, %ymm2, %ymm5
	vmovdqa	%ymm5, 96(%rdi)
	vpsrlw	$4, %ymm4, %ymm2
	vpxor	%ymm2, %ymm7, %ymm2
	vmovdqa	(%rdx), %ymm4
	vpand	%ymm2, %ymm14, %ymm10
	vpshufb	%ymm10, %ymm4, %ymm2
	vmovdqu	-32(%rsp), %ymm4                # 32-byte Reload
	vpunpckhwd	(%rsp), %ymm4, %ymm6    # 32-byte Folded Reload
                                        # ymm6 = ymm4[4],mem[4],ymm4[5],mem[5],ymm4[6],mem[6],ymm4[7],mem[7],ymm4[12],mem[12],ymm4[13],mem[13],ymm4[14],mem[14],ymm4[15],mem[15]
	vpxor	%ymm2, %ymm0, %ymm8
	vmovdqa	%ymm8, (%rdi)
	vmovdqa	32(%rdx), %ymm0
	vmovdqu	32(%rsp), %ymm2                 # 32-byte Reload
	vpunpckhwd	%ymm9, %ymm2, %ymm2     # ymm2 = ymm2[4],ymm9[4],ymm2[5],ymm9[5],ymm2[6],ymm9[6],ymm2[7],ymm9[7],ymm2[12],ymm9[12],ymm2[13],ymm9[13],ymm2[14],ymm9[14],ymm2[15],ymm9[15]
	vpshufb	%ymm10, %ymm0, %ymm0
	vpxor	%ymm0, %ymm1, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vpsrlw	$4, %ymm7, %ymm1
	vmovdqa	64(%rdx), %ymm4
	vpshufb	%ymm10, %ymm4, %ymm4
	vpxor	%ymm4, %ymm5, %ymm9
	vpand	%ymm1, %ymm13, %ymm1
	vmovdqa	%ymm9, 64(%rdi)
	vmovdqa	96(%rdx), %ymm4
	vpshufb	%ymm10, %ymm4, %ymm5
	vmovdqu	64(%rsp), %ymm4                 # 32-byte Reload
	vpunpckhwd	96(%rsp), %ymm4, %ymm4  # 32-byte Folded Reload
                                        # ymm4 = ymm4[4],mem[4],ymm4[5],mem[5],ymm4[6],mem[6],ymm4[7],mem[7],ymm4[12],mem[12],ymm4[13],mem[13],ymm4[14],mem[14],ymm4[15],mem[15]
	vpxor	%ymm5, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpunpckldq	%ymm6, %ymm3, %ymm5     # ymm5 = ymm3[0],ymm6[0],ymm3[1],ymm6[1],ymm3[4],ymm6[4],ymm3[5],ymm6[5]
	vpunpckldq	%ymm4, %ymm2, %ymm7     # ymm7 = ymm2[0],ymm4[0],ymm2[1],ymm4[1],ymm2[4],ymm4[4],ymm2[5],ymm4[5]
	vpunpcklqdq	%ymm7, %ymm5, %ymm10    # ymm10 = ymm5[0],ymm7[0],ymm5[2],ymm7[2]
	vpxor	%ymm10, %ymm8, %ymm11
	vmovdqa	(%rdx), %ymm12
	vpand	%ymm14, %ymm11, %ymm11
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm0, %ymm12, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm12, %ymm9, %ymm9
	vmovdqa	%ymm9, 32(%rdi)
	vmovdqa	64(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm12
	vpxor	%ymm1, %ymm12, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqa	96(%rdx), %ymm12
	vpshufb	%ymm11, %ymm12, %ymm11
	vpsrlw	$4, %ymm8, %ymm8
	vpand	%ymm13, %ymm8, %ymm8
	vpxor	%ymm11, %ymm8, %ymm8
	vmovdqa	%ymm8, 96(%rdi)
	vpsrlw	$4, %ymm10, %ymm10
	vmovdqa	(%rdx), %ymm11
	vpxor	%ymm0, %ymm10, %ymm10
	vmovdqa	%ymm14, %ymm12
	vpand	%ymm14, %ymm10, %ymm10
	vpshufb	%ymm10, %ymm11, %ymm11
	vpxor	%ymm11, %ymm9, %ymm9
	vmovdqa	%ymm9, (%rdi)
	vmovdqa	32(%rdx), %ymm11
	vpshufb	%ymm10, %ymm11, %ymm11
	vpxor	%ymm1, %ymm11, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm11
	vpshufb	%ymm10, %ymm11, %ymm11
	vpxor	%ymm11, %ymm8, %ymm8
	vmovdqa	%ymm8, 64(%rdi)
	vmovdqa	96(%rdx), %ymm11
	vpshufb	%ymm10, %ymm11, %ymm10
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm0, %ymm10, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpunpckhqdq	%ymm7, %ymm5, %ymm5     # ymm5 = ymm5[1],ymm7[1],ymm5[3],ymm7[3]
	vpxor	%ymm5, %ymm9, %ymm7
	vmovdqa	(%rdx), %ymm10
	vpand	%ymm7, %ymm14, %ymm7
	vmovdqa	%ymm14, %ymm11
	vpshufb	%ymm7, %ymm10, %ymm10
	vpxor	%ymm1, %ymm10, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm10
	vpshufb	%ymm7, %ymm10, %ymm10
	vpxor	%ymm10, %ymm8, %ymm8
	vmovdqa	%ymm8, 32(%rdi)
	vmovdqa	64(%rdx), %ymm10
	vpshufb	%ymm7, %ymm10, %ymm10
	vpxor	%ymm0, %ymm10, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm10
	vpshufb	%ymm7, %ymm10, %ymm7
	vpsrlw	$4, %ymm9, %ymm9
	vpand	%ymm13, %ymm9, %ymm9
	vpxor	%ymm7, %ymm9, %ymm7
	vmovdqa	%ymm7, 96(%rdi)
	vpunpckhdq	%ymm6, %ymm3, %ymm3     # ymm3 = ymm3[2],ymm6[2],ymm3[3],ymm6[3],ymm3[6],ymm6[6],ymm3[7],ymm6[7]
	vpsrlw	$4, %ymm5, %ymm5
	vpxor	%ymm5, %ymm1, %ymm5
	vmovdqa	(%rdx), %ymm6
	vpand	%ymm5, %ymm14, %ymm5
	vpshufb	%ymm5, %ymm6, %ymm6
	vpxor	%ymm6, %ymm8, %ymm6
	vmovdqa	%ymm6, (%rdi)
	vmovdqa	32(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm0, %ymm8, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vpsrlw	$4, %ymm1, %ymm1
	vmovdqa	64(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm7, %ymm8, %ymm7
	vpand	%ymm1, %ymm13, %ymm1
	vmovdqa	%ymm7, 64(%rdi)
	vmovdqa	96(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm5
	vpunpckhdq	%ymm4, %ymm2, %ymm2     # ymm2 = ymm2[2],ymm4[2],ymm2[3],ymm4[3],ymm2[6],ymm4[6],ymm2[7],ymm4[7]
	vpxor	%ymm5, %ymm1, %ymm1
	vmovdqa	%ymm1, 96(%rdi)
	vpunpcklqdq	%ymm2, %ymm3, %ymm4     # ymm4 = ymm3[0],ymm2[0],ymm3[2],ymm2[2]
	vpxor	%ymm4, %ymm6, %ymm5
	vmovdqa	(%rdx), %ymm8
	vpand	%ymm5, %ymm14, %ymm5
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm0, %ymm8, %ymm0
	vmovdqa	%ymm0, (%rdi)
	vmovdqa	32(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm7, %ymm8, %ymm7
	vmovdqa	%ymm7, 32(%rdi)
	vmovdqa	64(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm8
	vpxor	%ymm1, %ymm8, %ymm1
	vmovdqa	%ymm1, 64(%rdi)
	vmovdqa	96(%rdx), %ymm8
	vpshufb	%ymm5, %ymm8, %ymm5
	vpsrlw	$4, %ymm6, %ymm6
	vpand	%ymm6, %ymm13, %ymm6
	vpxor	%ymm5, %ymm6, %ymm5
	vmovdqa	%ymm5, 96(%rdi)
	vpsrlw	$4, %ymm4, %ymm4
	vpxor	%ymm4, %ymm0, %ymm4
	vmovdqa	(%rdx), %ymm6
	vpand	%ymm4, %ymm14, %ymm4
	vpshufb	%ymm4, %ymm6, %ymm6
	vpxor	%ymm6, %ymm7, %ymm6
	vmovdqa	%ymm6, (%rdi)
	vmovdqa	32(%rdx), %ymm7
	vpshufb	%ymm4, %ymm7, %ymm7
	vpxor	%ymm7, %ymm1, %ymm1
	vmovdqa	%ymm1, 32(%rdi)
	vmovdqa	64(%rdx), %ymm7
	vpshufb	%ymm4, %ymm7, %ymm7
	vpxor	%ymm7, %ymm5, %ymm5
	vmovdqa	%ymm5, 64(%rdi)
	vmovdqa	96(%rdx), %ymm7
	vpshufb	%ymm4, %ymm7, %ymm4
	vpsrlw	$4, %ymm0, %ymm0
	vpand	%ymm0, %ymm13, %ymm0
	vpxor	%ymm4, %ymm0, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	vpunpckhqdq	%ymm2, %ymm3, %ymm2     # ymm2 = ymm3[1],ymm2[1],ymm3[3],ymm2[3]
	vpxor	%ymm2, %ymm6, %ymm3
	vmovdqa	(%rdx), %ymm4
	vpand	%ymm3, %ymm14, %ymm3
	vpshufb	%ymm3, %ymm4, %ymm4
	vpxor	%ymm4, %ymm1, %ymm1
	vmovdqa	%ymm1, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm3, %ymm4, %ymm4
	vpxor	%ymm4, %ymm5, %ymm4
	vmovdqa	%ymm4, 32(%rdi)
	vmovdqa	64(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm5
	vpxor	%ymm5, %ymm0, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm5
	vpshufb	%ymm3, %ymm5, %ymm3
	vpsrlw	$4, %ymm6, %ymm5
	vpand	%ymm5, %ymm13, %ymm5
	vpxor	%ymm3, %ymm5, %ymm3
	vmovdqa	%ymm3, 96(%rdi)
	vpsrlw	$4, %ymm2, %ymm2
	vmovdqa	(%rdx), %ymm5
	vpxor	%ymm2, %ymm1, %ymm2
	vpand	%ymm2, %ymm14, %ymm2
	vpshufb	%ymm2, %ymm5, %ymm5
	vpxor	%ymm5, %ymm4, %ymm4
	vmovdqa	%ymm4, (%rdi)
	vmovdqa	32(%rdx), %ymm4
	vpshufb	%ymm2, %ymm4, %ymm4
	vpxor	%ymm4, %ymm0, %ymm0
	vmovdqa	%ymm0, 32(%rdi)
	vmovdqa	64(%rdx), %ymm0
	vpshufb	%ymm2, %ymm0, %ymm0
	vpxor	%ymm0, %ymm3, %ymm0
	vmovdqa	%ymm0, 64(%rdi)
	vmovdqa	96(%rdx), %ymm0
	vpshufb	%ymm2, %ymm0, %ymm0
	vpsrlw	$4, %ymm1, %ymm1
	vpand	%ymm1, %ymm13, %ymm1
	vpxor	%ymm0, %ymm1, %ymm0
	vmovdqa	%ymm0, 96(%rdi)
	addq	$8, %rax
	cmpq	$56, %rax
	jb	.LBB5_1
# %bb.2:
	addq	$136, %rsp
	.cfi_def_cfa_offset 8
	vzeroupper
	retq
.Lfunc_end5:
	.size	_ZN12_GLOBAL__N_110fold_blockILm64EPKPKhEEvPDv4_xT0_PKS5_, .Lfunc_end5-_ZN12_GLOBAL__N_110fold_blockILm64EPKPKhEEvPDv4_xT0_PKS5_
	.cfi_endproc
                                        # -- End function
	.type	_ZL15fcs_avx2_powers,@object    # @_ZL15fcs_avx2_powers
	.section	.rodata,"a",@progbits
	.p2align	4
_ZL15fcs_avx2_powers:
	.long	2691310871                      # 0xa06a2517
	.long	3982654894                      # 0xed627dae
	.long	2295415911                      # 0x88d14467
	.long	3619421802                      # 0xd7bbfe6a
	.long	3963911953                      # 0xec447f11
	.long	2390663536                      # 0x8e7ea170
	.long	1680310286                      # 0x6427800e
	.long	3046086546                      # 0xb58f9792
	.size	_ZL15fcs_avx2_powers, 32

	.hidden	fcs_update_portable
	.ident	"Debian clang version 14.0.6"
	.section	".note.GNU-stack","",@progbits
	.addrsig
	.addrsig_sym _ZL15fcs_avx2_powers
