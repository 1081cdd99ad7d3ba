C     STRINGS -- CHARACTER HANDLING: ASSUMED-LENGTH DUMMIES, SUBSTRINGS,
C     CONCATENATION, DOUBLED QUOTES, CHARACTER FUNCTIONS AND
C     CHARACTER STATEMENT FUNCTIONS.
C
      CHARACTER*(*) FUNCTION TRIMR (S)
      CHARACTER*(*) S
      TRIMR = S
      RETURN
      END
C
      INTEGER FUNCTION LENTRM (S)
C     LENGTH OF S WITHOUT TRAILING BLANKS
      CHARACTER*(*) S
      INTEGER I
      DO 10 I = LEN(S), 1, -1
         IF (S(I:I) .NE. ' ') GO TO 20
   10 CONTINUE
      I = 0
   20 LENTRM = I
      END
C
      SUBROUTINE UPCASE (S)
      CHARACTER*(*) S
      INTEGER I, K
      CHARACTER*26 LOWER, UPPER
      PARAMETER (LOWER = 'abcdefghijklmnopqrstuvwxyz')
      PARAMETER (UPPER = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ')
      DO 10 I = 1, LEN(S)
         K = INDEX(LOWER, S(I:I))
         IF (K .GT. 0) S(I:I) = UPPER(K:K)
   10 CONTINUE
      END
C
      SUBROUTINE REVERS (S)
      CHARACTER*(*) S
      CHARACTER*1 C
      INTEGER I, N
      N = LEN(S)
      DO 10 I = 1, N / 2
         C = S(I:I)
         S(I:I) = S(N + 1 - I:N + 1 - I)
         S(N + 1 - I:N + 1 - I) = C
   10 CONTINUE
      END
C
      LOGICAL FUNCTION ISDIGT (C)
      CHARACTER C*1
      ISDIGT = LGE(C, '0') .AND. LLE(C, '9')
      END
C
      SUBROUTINE SPLIT (LINE, WORDS, MAXW, NW)
C     BREAK A LINE INTO BLANK-SEPARATED WORDS
      CHARACTER*(*) LINE, WORDS(*)
      INTEGER MAXW, NW, I, IB, N
      LOGICAL INWORD
      NW = 0
      INWORD = .FALSE.
      N = LEN(LINE)
      DO 10 I = 1, N
         IF (LINE(I:I) .EQ. ' ') THEN
            IF (INWORD) THEN
               IF (NW .LT. MAXW) WORDS(NW) = LINE(IB:I - 1)
               INWORD = .FALSE.
            END IF
         ELSE IF (.NOT. INWORD) THEN
            NW = NW + 1
            IB = I
            INWORD = .TRUE.
         ENDIF
   10 CONTINUE
      IF (INWORD .AND. NW .LE. MAXW) WORDS(NW) = LINE(IB:)
      END
C
      CHARACTER*8 FUNCTION ITOA (N)
      INTEGER N, M, K, D
      CHARACTER*10 DIGITS
      DATA DIGITS / '0123456789' /
      ITOA = ' '
      M = IABS(N)
      K = 8
   10 D = MOD(M, 10)
      ITOA(K:K) = DIGITS(D + 1:D + 1)
      M = M / 10
      K = K - 1
      IF (M .NE. 0 .AND. K .GE. 1) GO TO 10
      IF (N .LT. 0 .AND. K .GE. 1) ITOA(K:K) = '-'
      END
C
      PROGRAM STRTST
      CHARACTER*40 LINE, TEMP
      CHARACTER*12 WORDS(6), TRIMR
      CHARACTER*8 ITOA, NUM
      CHARACTER*1 CH, TAB
      CHARACTER*(*) TITLE
      PARAMETER (TITLE = 'Bob''s ''quoted'' report')
      CHARACTER*3 ABC
      CHARACTER*2 PAIR(3)*4, BIG(2)*10
      INTEGER NW, I, LENTRM, K, LNTH
      LOGICAL ISDIGT, SAME
C     CHARACTER STATEMENT FUNCTIONS
      CHARACTER*2 DUP
      DUP(CH) = CH // CH
      LNTH(TEMP) = LENTRM(TEMP)
      SAME(ABC) = ABC .EQ. 'ABC' .OR. ABC .EQ. 'abc'
C
      LINE = 'the  quick brown   fox'
      CALL UPCASE (LINE)
      CALL SPLIT (LINE, WORDS, 6, NW)
      WRITE (6, 100) NW, (WORDS(I)(1:LENTRM(WORDS(I))), I = 1, NW)
      TEMP = LINE(5:9) // '-' // LINE(:3) // '-' //
     +       LINE(LENTRM(LINE)-2:)
      CALL REVERS (TEMP(1:LNTH(TEMP)))
      WRITE (6, 101) TEMP
      NUM = ITOA(-1234)
      WRITE (6, 101) NUM
      WRITE (6, 101) TITLE
      WRITE (6, 102) 'IT''S', '''', '''''', 'A''''B'
      PAIR(1) = 'ABCD'
      PAIR(2)(1:2) = PAIR(1)(3:4)
      PAIR(2)(3:) = DUP('Z')
      PAIR(3) = PAIR(1)(2:3) // PAIR(2)(:2)
      BIG(1) = PAIR(1) // PAIR(2) // 'XY'
      BIG(2) = TRIMR('TRAILING    ')
      K = 0
      DO 10 I = 1, LEN(LINE)
         CH = LINE(I:I)
         IF (ISDIGT(CH)) K = K + 1
   10 CONTINUE
      TAB = CHAR(9)
      IF (ICHAR(TAB) .NE. 9) STOP 'CHAR/ICHAR'
      IF (LLT('ABC', 'ABD') .AND. LGT('B', 'A')) WRITE (6, 103)
      IF (SAME('abc')) WRITE (6, 103)
      IF (LINE(1:3) // 'X' .EQ. 'THEX') WRITE (6, 103)
      WRITE (6, 104) INDEX(LINE, 'FOX'), LEN(TITLE), K
      WRITE (6, 105) 'A string that is continued over a line brea
     &k, with a doubled quote '' at the join'
      WRITE (6, 105) 'X'//'Y'//'Z', ('A'//'B', I = 1, 2)
  100 FORMAT (1X, I2, ' WORDS: ', 6(A, 1X))
  101 FORMAT (1X, '"', A, '"')
  102 FORMAT (1X, 4(A, 2X))
  103 FORMAT (' COMPARISON OK')
  104 FORMAT (1X, 3I5)
  105 FORMAT (1X, A)
      END
