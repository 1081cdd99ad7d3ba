C     A program that needs more of every table than the default sizes:
C     250 variables and 210 subprograms in one module, a call with 250
C     arguments, more than 2000 bytes of names.
      PROGRAM MAIN
      V1 = 1.0
      V2 = 2.0
      V3 = 3.0
      V4 = 4.0
      V5 = 5.0
      V6 = 6.0
      V7 = 7.0
      V8 = 8.0
      V9 = 9.0
      V10 = 10.0
      V11 = 11.0
      V12 = 12.0
      V13 = 13.0
      V14 = 14.0
      V15 = 15.0
      V16 = 16.0
      V17 = 17.0
      V18 = 18.0
      V19 = 19.0
      V20 = 20.0
      V21 = 21.0
      V22 = 22.0
      V23 = 23.0
      V24 = 24.0
      V25 = 25.0
      V26 = 26.0
      V27 = 27.0
      V28 = 28.0
      V29 = 29.0
      V30 = 30.0
      V31 = 31.0
      V32 = 32.0
      V33 = 33.0
      V34 = 34.0
      V35 = 35.0
      V36 = 36.0
      V37 = 37.0
      V38 = 38.0
      V39 = 39.0
      V40 = 40.0
      V41 = 41.0
      V42 = 42.0
      V43 = 43.0
      V44 = 44.0
      V45 = 45.0
      V46 = 46.0
      V47 = 47.0
      V48 = 48.0
      V49 = 49.0
      V50 = 50.0
      V51 = 51.0
      V52 = 52.0
      V53 = 53.0
      V54 = 54.0
      V55 = 55.0
      V56 = 56.0
      V57 = 57.0
      V58 = 58.0
      V59 = 59.0
      V60 = 60.0
      V61 = 61.0
      V62 = 62.0
      V63 = 63.0
      V64 = 64.0
      V65 = 65.0
      V66 = 66.0
      V67 = 67.0
      V68 = 68.0
      V69 = 69.0
      V70 = 70.0
      V71 = 71.0
      V72 = 72.0
      V73 = 73.0
      V74 = 74.0
      V75 = 75.0
      V76 = 76.0
      V77 = 77.0
      V78 = 78.0
      V79 = 79.0
      V80 = 80.0
      V81 = 81.0
      V82 = 82.0
      V83 = 83.0
      V84 = 84.0
      V85 = 85.0
      V86 = 86.0
      V87 = 87.0
      V88 = 88.0
      V89 = 89.0
      V90 = 90.0
      V91 = 91.0
      V92 = 92.0
      V93 = 93.0
      V94 = 94.0
      V95 = 95.0
      V96 = 96.0
      V97 = 97.0
      V98 = 98.0
      V99 = 99.0
      V100 = 100.0
      V101 = 101.0
      V102 = 102.0
      V103 = 103.0
      V104 = 104.0
      V105 = 105.0
      V106 = 106.0
      V107 = 107.0
      V108 = 108.0
      V109 = 109.0
      V110 = 110.0
      V111 = 111.0
      V112 = 112.0
      V113 = 113.0
      V114 = 114.0
      V115 = 115.0
      V116 = 116.0
      V117 = 117.0
      V118 = 118.0
      V119 = 119.0
      V120 = 120.0
      V121 = 121.0
      V122 = 122.0
      V123 = 123.0
      V124 = 124.0
      V125 = 125.0
      V126 = 126.0
      V127 = 127.0
      V128 = 128.0
      V129 = 129.0
      V130 = 130.0
      V131 = 131.0
      V132 = 132.0
      V133 = 133.0
      V134 = 134.0
      V135 = 135.0
      V136 = 136.0
      V137 = 137.0
      V138 = 138.0
      V139 = 139.0
      V140 = 140.0
      V141 = 141.0
      V142 = 142.0
      V143 = 143.0
      V144 = 144.0
      V145 = 145.0
      V146 = 146.0
      V147 = 147.0
      V148 = 148.0
      V149 = 149.0
      V150 = 150.0
      V151 = 151.0
      V152 = 152.0
      V153 = 153.0
      V154 = 154.0
      V155 = 155.0
      V156 = 156.0
      V157 = 157.0
      V158 = 158.0
      V159 = 159.0
      V160 = 160.0
      V161 = 161.0
      V162 = 162.0
      V163 = 163.0
      V164 = 164.0
      V165 = 165.0
      V166 = 166.0
      V167 = 167.0
      V168 = 168.0
      V169 = 169.0
      V170 = 170.0
      V171 = 171.0
      V172 = 172.0
      V173 = 173.0
      V174 = 174.0
      V175 = 175.0
      V176 = 176.0
      V177 = 177.0
      V178 = 178.0
      V179 = 179.0
      V180 = 180.0
      V181 = 181.0
      V182 = 182.0
      V183 = 183.0
      V184 = 184.0
      V185 = 185.0
      V186 = 186.0
      V187 = 187.0
      V188 = 188.0
      V189 = 189.0
      V190 = 190.0
      V191 = 191.0
      V192 = 192.0
      V193 = 193.0
      V194 = 194.0
      V195 = 195.0
      V196 = 196.0
      V197 = 197.0
      V198 = 198.0
      V199 = 199.0
      V200 = 200.0
      V201 = 201.0
      V202 = 202.0
      V203 = 203.0
      V204 = 204.0
      V205 = 205.0
      V206 = 206.0
      V207 = 207.0
      V208 = 208.0
      V209 = 209.0
      V210 = 210.0
      V211 = 211.0
      V212 = 212.0
      V213 = 213.0
      V214 = 214.0
      V215 = 215.0
      V216 = 216.0
      V217 = 217.0
      V218 = 218.0
      V219 = 219.0
      V220 = 220.0
      V221 = 221.0
      V222 = 222.0
      V223 = 223.0
      V224 = 224.0
      V225 = 225.0
      V226 = 226.0
      V227 = 227.0
      V228 = 228.0
      V229 = 229.0
      V230 = 230.0
      V231 = 231.0
      V232 = 232.0
      V233 = 233.0
      V234 = 234.0
      V235 = 235.0
      V236 = 236.0
      V237 = 237.0
      V238 = 238.0
      V239 = 239.0
      V240 = 240.0
      V241 = 241.0
      V242 = 242.0
      V243 = 243.0
      V244 = 244.0
      V245 = 245.0
      V246 = 246.0
      V247 = 247.0
      V248 = 248.0
      V249 = 249.0
      V250 = 250.0
      CALL S1
      CALL S2
      CALL S3
      CALL S4
      CALL S5
      CALL S6
      CALL S7
      CALL S8
      CALL S9
      CALL S10
      CALL S11
      CALL S12
      CALL S13
      CALL S14
      CALL S15
      CALL S16
      CALL S17
      CALL S18
      CALL S19
      CALL S20
      CALL S21
      CALL S22
      CALL S23
      CALL S24
      CALL S25
      CALL S26
      CALL S27
      CALL S28
      CALL S29
      CALL S30
      CALL S31
      CALL S32
      CALL S33
      CALL S34
      CALL S35
      CALL S36
      CALL S37
      CALL S38
      CALL S39
      CALL S40
      CALL S41
      CALL S42
      CALL S43
      CALL S44
      CALL S45
      CALL S46
      CALL S47
      CALL S48
      CALL S49
      CALL S50
      CALL S51
      CALL S52
      CALL S53
      CALL S54
      CALL S55
      CALL S56
      CALL S57
      CALL S58
      CALL S59
      CALL S60
      CALL S61
      CALL S62
      CALL S63
      CALL S64
      CALL S65
      CALL S66
      CALL S67
      CALL S68
      CALL S69
      CALL S70
      CALL S71
      CALL S72
      CALL S73
      CALL S74
      CALL S75
      CALL S76
      CALL S77
      CALL S78
      CALL S79
      CALL S80
      CALL S81
      CALL S82
      CALL S83
      CALL S84
      CALL S85
      CALL S86
      CALL S87
      CALL S88
      CALL S89
      CALL S90
      CALL S91
      CALL S92
      CALL S93
      CALL S94
      CALL S95
      CALL S96
      CALL S97
      CALL S98
      CALL S99
      CALL S100
      CALL S101
      CALL S102
      CALL S103
      CALL S104
      CALL S105
      CALL S106
      CALL S107
      CALL S108
      CALL S109
      CALL S110
      CALL S111
      CALL S112
      CALL S113
      CALL S114
      CALL S115
      CALL S116
      CALL S117
      CALL S118
      CALL S119
      CALL S120
      CALL S121
      CALL S122
      CALL S123
      CALL S124
      CALL S125
      CALL S126
      CALL S127
      CALL S128
      CALL S129
      CALL S130
      CALL S131
      CALL S132
      CALL S133
      CALL S134
      CALL S135
      CALL S136
      CALL S137
      CALL S138
      CALL S139
      CALL S140
      CALL S141
      CALL S142
      CALL S143
      CALL S144
      CALL S145
      CALL S146
      CALL S147
      CALL S148
      CALL S149
      CALL S150
      CALL S151
      CALL S152
      CALL S153
      CALL S154
      CALL S155
      CALL S156
      CALL S157
      CALL S158
      CALL S159
      CALL S160
      CALL S161
      CALL S162
      CALL S163
      CALL S164
      CALL S165
      CALL S166
      CALL S167
      CALL S168
      CALL S169
      CALL S170
      CALL S171
      CALL S172
      CALL S173
      CALL S174
      CALL S175
      CALL S176
      CALL S177
      CALL S178
      CALL S179
      CALL S180
      CALL S181
      CALL S182
      CALL S183
      CALL S184
      CALL S185
      CALL S186
      CALL S187
      CALL S188
      CALL S189
      CALL S190
      CALL S191
      CALL S192
      CALL S193
      CALL S194
      CALL S195
      CALL S196
      CALL S197
      CALL S198
      CALL S199
      CALL S200
      CALL S201
      CALL S202
      CALL S203
      CALL S204
      CALL S205
      CALL S206
      CALL S207
      CALL S208
      CALL S209
      CALL S210
      CALL SUB (V1, V2, V3, V4, V5, V6, V7, V8, V9, V10, V11, V12,
     & V13, V14, V15, V16, V17, V18, V19, V20, V21, V22, V23, V24,
     & V25, V26, V27, V28, V29, V30, V31, V32, V33, V34, V35, V36,
     & V37, V38, V39, V40, V41, V42, V43, V44, V45, V46, V47, V48,
     & V49, V50, V51, V52, V53, V54, V55, V56, V57, V58, V59, V60,
     & V61, V62, V63, V64, V65, V66, V67, V68, V69, V70, V71, V72,
     & V73, V74, V75, V76, V77, V78, V79, V80, V81, V82, V83, V84,
     & V85, V86, V87, V88, V89, V90, V91, V92, V93, V94, V95, V96,
     & V97, V98, V99, V100, V101, V102, V103, V104, V105, V106,
     & V107, V108, V109, V110, V111, V112, V113, V114, V115, V116,
     & V117, V118, V119, V120, V121, V122, V123, V124, V125, V126,
     & V127, V128, V129, V130, V131, V132, V133, V134, V135, V136,
     & V137, V138, V139, V140, V141, V142, V143, V144, V145, V146,
     & V147, V148, V149, V150, V151, V152, V153, V154, V155, V156,
     & V157, V158, V159, V160, V161, V162, V163, V164, V165, V166,
     & V167, V168, V169, V170, V171, V172, V173, V174, V175, V176,
     & V177, V178, V179, V180, V181, V182, V183, V184, V185, V186,
     & V187, V188, V189, V190, V191, V192, V193, V194, V195, V196,
     & V197, V198, V199, V200, V201, V202, V203, V204, V205, V206,
     & V207, V208, V209, V210, V211, V212, V213, V214, V215, V216,
     & V217, V218, V219, V220, V221, V222, V223, V224, V225, V226,
     & V227, V228, V229, V230, V231, V232, V233, V234, V235, V236,
     & V237, V238, V239, V240, V241, V242, V243, V244, V245, V246,
     & V247, V248, V249, V250)
      END
      SUBROUTINE SUB (A1, A2, A3, A4, A5, A6, A7, A8, A9, A10,
     & A11, A12, A13, A14, A15, A16, A17, A18, A19, A20, A21, A22,
     & A23, A24, A25, A26, A27, A28, A29, A30, A31, A32, A33, A34,
     & A35, A36, A37, A38, A39, A40, A41, A42, A43, A44, A45, A46,
     & A47, A48, A49, A50, A51, A52, A53, A54, A55, A56, A57, A58,
     & A59, A60, A61, A62, A63, A64, A65, A66, A67, A68, A69, A70,
     & A71, A72, A73, A74, A75, A76, A77, A78, A79, A80, A81, A82,
     & A83, A84, A85, A86, A87, A88, A89, A90, A91, A92, A93, A94,
     & A95, A96, A97, A98, A99, A100, A101, A102, A103, A104,
     & A105, A106, A107, A108, A109, A110, A111, A112, A113, A114,
     & A115, A116, A117, A118, A119, A120, A121, A122, A123, A124,
     & A125, A126, A127, A128, A129, A130, A131, A132, A133, A134,
     & A135, A136, A137, A138, A139, A140, A141, A142, A143, A144,
     & A145, A146, A147, A148, A149, A150, A151, A152, A153, A154,
     & A155, A156, A157, A158, A159, A160, A161, A162, A163, A164,
     & A165, A166, A167, A168, A169, A170, A171, A172, A173, A174,
     & A175, A176, A177, A178, A179, A180, A181, A182, A183, A184,
     & A185, A186, A187, A188, A189, A190, A191, A192, A193, A194,
     & A195, A196, A197, A198, A199, A200, A201, A202, A203, A204,
     & A205, A206, A207, A208, A209, A210, A211, A212, A213, A214,
     & A215, A216, A217, A218, A219, A220, A221, A222, A223, A224,
     & A225, A226, A227, A228, A229, A230, A231, A232, A233, A234,
     & A235, A236, A237, A238, A239, A240, A241, A242, A243, A244,
     & A245, A246, A247, A248, A249, A250)
      PRINT *, A1, A2, A3, A4, A5, A6, A7, A8, A9, A10, A11, A12,
     & A13, A14, A15, A16, A17, A18, A19, A20, A21, A22, A23, A24,
     & A25, A26, A27, A28, A29, A30, A31, A32, A33, A34, A35, A36,
     & A37, A38, A39, A40, A41, A42, A43, A44, A45, A46, A47, A48,
     & A49, A50, A51, A52, A53, A54, A55, A56, A57, A58, A59, A60,
     & A61, A62, A63, A64, A65, A66, A67, A68, A69, A70, A71, A72,
     & A73, A74, A75, A76, A77, A78, A79, A80, A81, A82, A83, A84,
     & A85, A86, A87, A88, A89, A90, A91, A92, A93, A94, A95, A96,
     & A97, A98, A99, A100, A101, A102, A103, A104, A105, A106,
     & A107, A108, A109, A110, A111, A112, A113, A114, A115, A116,
     & A117, A118, A119, A120, A121, A122, A123, A124, A125, A126,
     & A127, A128, A129, A130, A131, A132, A133, A134, A135, A136,
     & A137, A138, A139, A140, A141, A142, A143, A144, A145, A146,
     & A147, A148, A149, A150, A151, A152, A153, A154, A155, A156,
     & A157, A158, A159, A160, A161, A162, A163, A164, A165, A166,
     & A167, A168, A169, A170, A171, A172, A173, A174, A175, A176,
     & A177, A178, A179, A180, A181, A182, A183, A184, A185, A186,
     & A187, A188, A189, A190, A191, A192, A193, A194, A195, A196,
     & A197, A198, A199, A200, A201, A202, A203, A204, A205, A206,
     & A207, A208, A209, A210, A211, A212, A213, A214, A215, A216,
     & A217, A218, A219, A220, A221, A222, A223, A224, A225, A226,
     & A227, A228, A229, A230, A231, A232, A233, A234, A235, A236,
     & A237, A238, A239, A240, A241, A242, A243, A244, A245, A246,
     & A247, A248, A249, A250
      END
      SUBROUTINE S1
      RETURN
      END
      SUBROUTINE S2
      RETURN
      END
      SUBROUTINE S3
      RETURN
      END
      SUBROUTINE S4
      RETURN
      END
      SUBROUTINE S5
      RETURN
      END
      SUBROUTINE S6
      RETURN
      END
      SUBROUTINE S7
      RETURN
      END
      SUBROUTINE S8
      RETURN
      END
      SUBROUTINE S9
      RETURN
      END
      SUBROUTINE S10
      RETURN
      END
      SUBROUTINE S11
      RETURN
      END
      SUBROUTINE S12
      RETURN
      END
      SUBROUTINE S13
      RETURN
      END
      SUBROUTINE S14
      RETURN
      END
      SUBROUTINE S15
      RETURN
      END
      SUBROUTINE S16
      RETURN
      END
      SUBROUTINE S17
      RETURN
      END
      SUBROUTINE S18
      RETURN
      END
      SUBROUTINE S19
      RETURN
      END
      SUBROUTINE S20
      RETURN
      END
      SUBROUTINE S21
      RETURN
      END
      SUBROUTINE S22
      RETURN
      END
      SUBROUTINE S23
      RETURN
      END
      SUBROUTINE S24
      RETURN
      END
      SUBROUTINE S25
      RETURN
      END
      SUBROUTINE S26
      RETURN
      END
      SUBROUTINE S27
      RETURN
      END
      SUBROUTINE S28
      RETURN
      END
      SUBROUTINE S29
      RETURN
      END
      SUBROUTINE S30
      RETURN
      END
      SUBROUTINE S31
      RETURN
      END
      SUBROUTINE S32
      RETURN
      END
      SUBROUTINE S33
      RETURN
      END
      SUBROUTINE S34
      RETURN
      END
      SUBROUTINE S35
      RETURN
      END
      SUBROUTINE S36
      RETURN
      END
      SUBROUTINE S37
      RETURN
      END
      SUBROUTINE S38
      RETURN
      END
      SUBROUTINE S39
      RETURN
      END
      SUBROUTINE S40
      RETURN
      END
      SUBROUTINE S41
      RETURN
      END
      SUBROUTINE S42
      RETURN
      END
      SUBROUTINE S43
      RETURN
      END
      SUBROUTINE S44
      RETURN
      END
      SUBROUTINE S45
      RETURN
      END
      SUBROUTINE S46
      RETURN
      END
      SUBROUTINE S47
      RETURN
      END
      SUBROUTINE S48
      RETURN
      END
      SUBROUTINE S49
      RETURN
      END
      SUBROUTINE S50
      RETURN
      END
      SUBROUTINE S51
      RETURN
      END
      SUBROUTINE S52
      RETURN
      END
      SUBROUTINE S53
      RETURN
      END
      SUBROUTINE S54
      RETURN
      END
      SUBROUTINE S55
      RETURN
      END
      SUBROUTINE S56
      RETURN
      END
      SUBROUTINE S57
      RETURN
      END
      SUBROUTINE S58
      RETURN
      END
      SUBROUTINE S59
      RETURN
      END
      SUBROUTINE S60
      RETURN
      END
      SUBROUTINE S61
      RETURN
      END
      SUBROUTINE S62
      RETURN
      END
      SUBROUTINE S63
      RETURN
      END
      SUBROUTINE S64
      RETURN
      END
      SUBROUTINE S65
      RETURN
      END
      SUBROUTINE S66
      RETURN
      END
      SUBROUTINE S67
      RETURN
      END
      SUBROUTINE S68
      RETURN
      END
      SUBROUTINE S69
      RETURN
      END
      SUBROUTINE S70
      RETURN
      END
      SUBROUTINE S71
      RETURN
      END
      SUBROUTINE S72
      RETURN
      END
      SUBROUTINE S73
      RETURN
      END
      SUBROUTINE S74
      RETURN
      END
      SUBROUTINE S75
      RETURN
      END
      SUBROUTINE S76
      RETURN
      END
      SUBROUTINE S77
      RETURN
      END
      SUBROUTINE S78
      RETURN
      END
      SUBROUTINE S79
      RETURN
      END
      SUBROUTINE S80
      RETURN
      END
      SUBROUTINE S81
      RETURN
      END
      SUBROUTINE S82
      RETURN
      END
      SUBROUTINE S83
      RETURN
      END
      SUBROUTINE S84
      RETURN
      END
      SUBROUTINE S85
      RETURN
      END
      SUBROUTINE S86
      RETURN
      END
      SUBROUTINE S87
      RETURN
      END
      SUBROUTINE S88
      RETURN
      END
      SUBROUTINE S89
      RETURN
      END
      SUBROUTINE S90
      RETURN
      END
      SUBROUTINE S91
      RETURN
      END
      SUBROUTINE S92
      RETURN
      END
      SUBROUTINE S93
      RETURN
      END
      SUBROUTINE S94
      RETURN
      END
      SUBROUTINE S95
      RETURN
      END
      SUBROUTINE S96
      RETURN
      END
      SUBROUTINE S97
      RETURN
      END
      SUBROUTINE S98
      RETURN
      END
      SUBROUTINE S99
      RETURN
      END
      SUBROUTINE S100
      RETURN
      END
      SUBROUTINE S101
      RETURN
      END
      SUBROUTINE S102
      RETURN
      END
      SUBROUTINE S103
      RETURN
      END
      SUBROUTINE S104
      RETURN
      END
      SUBROUTINE S105
      RETURN
      END
      SUBROUTINE S106
      RETURN
      END
      SUBROUTINE S107
      RETURN
      END
      SUBROUTINE S108
      RETURN
      END
      SUBROUTINE S109
      RETURN
      END
      SUBROUTINE S110
      RETURN
      END
      SUBROUTINE S111
      RETURN
      END
      SUBROUTINE S112
      RETURN
      END
      SUBROUTINE S113
      RETURN
      END
      SUBROUTINE S114
      RETURN
      END
      SUBROUTINE S115
      RETURN
      END
      SUBROUTINE S116
      RETURN
      END
      SUBROUTINE S117
      RETURN
      END
      SUBROUTINE S118
      RETURN
      END
      SUBROUTINE S119
      RETURN
      END
      SUBROUTINE S120
      RETURN
      END
      SUBROUTINE S121
      RETURN
      END
      SUBROUTINE S122
      RETURN
      END
      SUBROUTINE S123
      RETURN
      END
      SUBROUTINE S124
      RETURN
      END
      SUBROUTINE S125
      RETURN
      END
      SUBROUTINE S126
      RETURN
      END
      SUBROUTINE S127
      RETURN
      END
      SUBROUTINE S128
      RETURN
      END
      SUBROUTINE S129
      RETURN
      END
      SUBROUTINE S130
      RETURN
      END
      SUBROUTINE S131
      RETURN
      END
      SUBROUTINE S132
      RETURN
      END
      SUBROUTINE S133
      RETURN
      END
      SUBROUTINE S134
      RETURN
      END
      SUBROUTINE S135
      RETURN
      END
      SUBROUTINE S136
      RETURN
      END
      SUBROUTINE S137
      RETURN
      END
      SUBROUTINE S138
      RETURN
      END
      SUBROUTINE S139
      RETURN
      END
      SUBROUTINE S140
      RETURN
      END
      SUBROUTINE S141
      RETURN
      END
      SUBROUTINE S142
      RETURN
      END
      SUBROUTINE S143
      RETURN
      END
      SUBROUTINE S144
      RETURN
      END
      SUBROUTINE S145
      RETURN
      END
      SUBROUTINE S146
      RETURN
      END
      SUBROUTINE S147
      RETURN
      END
      SUBROUTINE S148
      RETURN
      END
      SUBROUTINE S149
      RETURN
      END
      SUBROUTINE S150
      RETURN
      END
      SUBROUTINE S151
      RETURN
      END
      SUBROUTINE S152
      RETURN
      END
      SUBROUTINE S153
      RETURN
      END
      SUBROUTINE S154
      RETURN
      END
      SUBROUTINE S155
      RETURN
      END
      SUBROUTINE S156
      RETURN
      END
      SUBROUTINE S157
      RETURN
      END
      SUBROUTINE S158
      RETURN
      END
      SUBROUTINE S159
      RETURN
      END
      SUBROUTINE S160
      RETURN
      END
      SUBROUTINE S161
      RETURN
      END
      SUBROUTINE S162
      RETURN
      END
      SUBROUTINE S163
      RETURN
      END
      SUBROUTINE S164
      RETURN
      END
      SUBROUTINE S165
      RETURN
      END
      SUBROUTINE S166
      RETURN
      END
      SUBROUTINE S167
      RETURN
      END
      SUBROUTINE S168
      RETURN
      END
      SUBROUTINE S169
      RETURN
      END
      SUBROUTINE S170
      RETURN
      END
      SUBROUTINE S171
      RETURN
      END
      SUBROUTINE S172
      RETURN
      END
      SUBROUTINE S173
      RETURN
      END
      SUBROUTINE S174
      RETURN
      END
      SUBROUTINE S175
      RETURN
      END
      SUBROUTINE S176
      RETURN
      END
      SUBROUTINE S177
      RETURN
      END
      SUBROUTINE S178
      RETURN
      END
      SUBROUTINE S179
      RETURN
      END
      SUBROUTINE S180
      RETURN
      END
      SUBROUTINE S181
      RETURN
      END
      SUBROUTINE S182
      RETURN
      END
      SUBROUTINE S183
      RETURN
      END
      SUBROUTINE S184
      RETURN
      END
      SUBROUTINE S185
      RETURN
      END
      SUBROUTINE S186
      RETURN
      END
      SUBROUTINE S187
      RETURN
      END
      SUBROUTINE S188
      RETURN
      END
      SUBROUTINE S189
      RETURN
      END
      SUBROUTINE S190
      RETURN
      END
      SUBROUTINE S191
      RETURN
      END
      SUBROUTINE S192
      RETURN
      END
      SUBROUTINE S193
      RETURN
      END
      SUBROUTINE S194
      RETURN
      END
      SUBROUTINE S195
      RETURN
      END
      SUBROUTINE S196
      RETURN
      END
      SUBROUTINE S197
      RETURN
      END
      SUBROUTINE S198
      RETURN
      END
      SUBROUTINE S199
      RETURN
      END
      SUBROUTINE S200
      RETURN
      END
      SUBROUTINE S201
      RETURN
      END
      SUBROUTINE S202
      RETURN
      END
      SUBROUTINE S203
      RETURN
      END
      SUBROUTINE S204
      RETURN
      END
      SUBROUTINE S205
      RETURN
      END
      SUBROUTINE S206
      RETURN
      END
      SUBROUTINE S207
      RETURN
      END
      SUBROUTINE S208
      RETURN
      END
      SUBROUTINE S209
      RETURN
      END
      SUBROUTINE S210
      RETURN
      END
