C     BLOCKIF -- A TAX AND BENEFIT CALCULATOR BUILT FROM DEEPLY NESTED
C     BLOCK IF CONSTRUCTS, WITH ELSE IF WRITTEN AS ONE WORD AND AS TWO,
C     END IF AS ONE WORD AND AS TWO, AND LOGICAL EXPRESSIONS OF ALL
C     THE OPERATORS.
C
      REAL FUNCTION TAX (INCOME, STATUS, NKIDS, AGE, BLIND)
      REAL INCOME, AGE, BASE, RATE, CREDIT
      INTEGER STATUS, NKIDS
      LOGICAL BLIND, SENIOR, SINGLE, JOINT, HEAD
      SENIOR = AGE .GE. 65.0
      SINGLE = STATUS .EQ. 1
      JOINT = STATUS .EQ. 2
      HEAD = .NOT. (SINGLE .OR. JOINT)
      CREDIT = 0.0
      IF (INCOME .LE. 0.0) THEN
         TAX = 0.0
         RETURN
      ELSE IF (SINGLE) THEN
         IF (INCOME .LT. 10000.0) THEN
            BASE = 0.0
            RATE = 0.10
         ELSEIF (INCOME .LT. 40000.0) THEN
            BASE = 1000.0
            RATE = 0.15
         ELSE IF (INCOME .LT. 90000.0) THEN
            BASE = 5500.0
            RATE = 0.25
         ELSE
            BASE = 18000.0
            RATE = 0.33
         END IF
      ELSEIF (JOINT) THEN
         IF (INCOME .LT. 20000.0) THEN
            BASE = 0.0
            RATE = 0.10
         ELSE
            IF (INCOME .LT. 80000.0) THEN
               BASE = 2000.0
               RATE = 0.15
            ELSE
               IF (INCOME .LT. 180000.0) THEN
                  BASE = 11000.0
                  RATE = 0.25
               ELSE
                  BASE = 36000.0
                  RATE = 0.33
               ENDIF
            ENDIF
         ENDIF
      ELSE
         BASE = 0.0
         RATE = 0.12
      END IF
C     CREDITS: SEVERAL INDEPENDENT CONDITIONS
      IF (NKIDS .GT. 0) THEN
         IF (NKIDS .GT. 3 .AND. .NOT. JOINT) THEN
            CREDIT = CREDIT + 3.0 * 1000.0
         ELSE
            CREDIT = CREDIT + REAL(NKIDS) * 1000.0
         ENDIF
      ENDIF
      IF (SENIOR .AND. BLIND) THEN
         CREDIT = CREDIT + 1500.0
      ELSE IF (SENIOR .OR. BLIND) THEN
         CREDIT = CREDIT + 750.0
      ENDIF
      IF (HEAD .EQV. (NKIDS .GT. 0)) CREDIT = CREDIT + 250.0
      IF (SINGLE .NEQV. SENIOR) CREDIT = CREDIT + 10.0
      TAX = MAX(0.0, BASE + RATE * INCOME - CREDIT)
      END
C
      SUBROUTINE CLASS (I, J, K, NAME)
C     A DECISION TREE SIX LEVELS DEEP
      INTEGER I, J, K
      CHARACTER*(*) NAME
      IF (I .GT. 0) THEN
        IF (J .GT. 0) THEN
          IF (K .GT. 0) THEN
            IF (I .GT. J) THEN
              IF (J .GT. K) THEN
                IF (I .GT. 100) THEN
                  NAME = 'BIG DESCENDING'
                ELSE
                  NAME = 'DESCENDING'
                END IF
              ELSE IF (I .GT. K) THEN
                NAME = 'PEAK FIRST'
              ELSE
                NAME = 'VALLEY MIDDLE'
              END IF
            ELSE IF (I .EQ. J) THEN
              IF (J .EQ. K) THEN
                NAME = 'ALL EQUAL'
              ELSE
                NAME = 'FIRST PAIR EQUAL'
              ENDIF
            ELSE
              IF (J .LT. K) THEN
                NAME = 'ASCENDING'
              ELSE
                NAME = 'PEAK MIDDLE'
              ENDIF
            END IF
          ELSE
            NAME = 'THIRD NONPOSITIVE'
          END IF
        ELSE
          NAME = 'SECOND NONPOSITIVE'
        END IF
      ELSE IF (I .EQ. 0) THEN
        NAME = 'FIRST ZERO'
      ELSE
        NAME = 'FIRST NEGATIVE'
      END IF
      RETURN
      END
C
      PROGRAM BLOCKS
      REAL TAX, T(6)
      INTEGER I, J, K, N
      CHARACTER*20 NAME
      LOGICAL LA, LB, LC
      T(1) = TAX(0.0, 1, 0, 30.0, .FALSE.)
      T(2) = TAX(35000.0, 1, 2, 70.0, .TRUE.)
      T(3) = TAX(95000.0, 2, 4, 40.0, .FALSE.)
      T(4) = TAX(200000.0, 2, 0, 66.0, .FALSE.)
      T(5) = TAX(15000.0, 3, 1, 20.0, .TRUE.)
      T(6) = TAX(50000.0, 3, 0, 80.0, .FALSE.)
      WRITE (6, 100) T
      N = 0
      DO 30 I = -1, 2
         DO 20 J = -1, 2
            DO 10 K = -1, 2
               CALL CLASS (I * 50, J * 20, K * 7, NAME)
               IF (NAME(1:3) .EQ. 'ALL' .OR. NAME .EQ. 'ASCENDING')
     &            N = N + 1
   10       CONTINUE
   20    CONTINUE
   30 CONTINUE
      LA = N .GT. 0
      LB = .NOT. LA .OR. N .LT. 10 .AND. N .NE. 5
      LC = LA .AND. .NOT. LB .EQV. .TRUE. .NEQV. .FALSE.
      IF (LA) THEN
      ELSE
         N = -N
      END IF
      IF (.NOT. (LA .AND. LB) .OR. LC) THEN
         WRITE (6, 110) N, LA, LB, LC
      ENDIF
  100 FORMAT (1X, 6F11.2)
  110 FORMAT (1X, I5, 3L3)
      END
