C     CALENDR -- DATE ARITHMETIC: JULIAN DAY NUMBERS, DAY OF THE WEEK,
C     EASTER, AND A PRINTED MONTH CALENDAR.  NAMES ARE HELD IN DATA
C     STATEMENTS; THE PRINTING USES INTERNAL FILES.
C
      INTEGER FUNCTION JULDAY (MM, ID, IYYY)
      INTEGER MM, ID, IYYY, IGREG, JY, JM, JA
      PARAMETER (IGREG = 15 + 31 * (10 + 12 * 1582))
      IF (IYYY .EQ. 0) STOP 'THERE IS NO YEAR ZERO.'
      JY = IYYY
      IF (JY .LT. 0) JY = JY + 1
      IF (MM .GT. 2) THEN
         JM = MM + 1
      ELSE
         JY = JY - 1
         JM = MM + 13
      ENDIF
      JULDAY = INT(365.25 * JY) + INT(30.6001 * JM) + ID + 1720995
      IF (ID + 31 * (MM + 12 * IYYY) .GE. IGREG) THEN
         JA = INT(0.01 * JY)
         JULDAY = JULDAY + 2 - JA + INT(0.25 * JA)
      ENDIF
      RETURN
      END
C
      SUBROUTINE CALDAT (JULIAN, MM, ID, IYYY)
      INTEGER JULIAN, MM, ID, IYYY, IGREG, JALPHA, JA, JB, JC, JD, JE
      PARAMETER (IGREG = 2299161)
      IF (JULIAN .GE. IGREG) THEN
         JALPHA = INT(((JULIAN - 1867216) - 0.25) / 36524.25)
         JA = JULIAN + 1 + JALPHA - INT(0.25 * JALPHA)
      ELSE
         JA = JULIAN
      ENDIF
      JB = JA + 1524
      JC = INT(6680. + ((JB - 2439870) - 122.1) / 365.25)
      JD = 365 * JC + INT(0.25 * JC)
      JE = INT((JB - JD) / 30.6001)
      ID = JB - JD - INT(30.6001 * JE)
      MM = JE - 1
      IF (MM .GT. 12) MM = MM - 12
      IYYY = JC - 4715
      IF (MM .GT. 2) IYYY = IYYY - 1
      IF (IYYY .LE. 0) IYYY = IYYY - 1
      RETURN
      END
C
      SUBROUTINE EASTER (IYEAR, MONTH, IDAY)
C     GAUSS-STYLE COMPUTUS FOR THE GREGORIAN CALENDAR
      INTEGER IYEAR, MONTH, IDAY, IA, IB, IC, ID, IE, IF, IG, IH, II,
     &        IK, IL, IM
      IA = MOD(IYEAR, 19)
      IB = IYEAR / 100
      IC = MOD(IYEAR, 100)
      ID = IB / 4
      IE = MOD(IB, 4)
      IF = (IB + 8) / 25
      IG = (IB - IF + 1) / 3
      IH = MOD(19 * IA + IB - ID - IG + 15, 30)
      II = IC / 4
      IK = MOD(IC, 4)
      IL = MOD(32 + 2 * IE + 2 * II - IH - IK, 7)
      IM = (IA + 11 * IH + 22 * IL) / 451
      MONTH = (IH + IL - 7 * IM + 114) / 31
      IDAY = MOD(IH + IL - 7 * IM + 114, 31) + 1
      END
C
      INTEGER FUNCTION MLEN (MONTH, IYEAR)
      INTEGER MONTH, IYEAR, NDAYS(12)
      LOGICAL LEAP
      DATA NDAYS / 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 /
      LEAP = MOD(IYEAR, 4) .EQ. 0 .AND. MOD(IYEAR, 100) .NE. 0 .OR.
     &       MOD(IYEAR, 400) .EQ. 0
C     COMPUTED GO TO ON THE MONTH: FEBRUARY IS THE ODD ONE OUT
      GO TO (10, 20, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10), MONTH
      MLEN = 0
      RETURN
   10 MLEN = NDAYS(MONTH)
      RETURN
   20 MLEN = 28
      IF (LEAP) MLEN = 29
      RETURN
      END
C
      SUBROUTINE PRTMON (MONTH, IYEAR)
      INTEGER MONTH, IYEAR, JULDAY, MLEN, IDOW, I, J, K, NDAY
      CHARACTER*9 MNAMES(12)
      CHARACTER*21 ROW
      CHARACTER*2 DAYHDR(7)
      DATA MNAMES / 'JANUARY', 'FEBRUARY', 'MARCH', 'APRIL', 'MAY',
     &   'JUNE', 'JULY', 'AUGUST', 'SEPTEMBER', 'OCTOBER', 'NOVEMBER',
     &   'DECEMBER' /
      DATA DAYHDR / 'SU', 'MO', 'TU', 'WE', 'TH', 'FR', 'SA' /
      NDAY = MLEN(MONTH, IYEAR)
      IF (NDAY .EQ. 0) RETURN
      IDOW = MOD(JULDAY(MONTH, 1, IYEAR) + 1, 7)
      WRITE (6, 100) MNAMES(MONTH), IYEAR, (DAYHDR(I), I = 1, 7)
      ROW = ' '
      K = IDOW
      DO 20 J = 1, NDAY
         WRITE (ROW(3 * K + 1:3 * K + 3), '(I3)') J
         K = K + 1
         IF (K .EQ. 7 .OR. J .EQ. NDAY) THEN
            WRITE (6, '(1X, A)') ROW
            ROW = ' '
            K = 0
         ENDIF
   20 CONTINUE
  100 FORMAT (/1X, A, I5 / 1X, 7(1X, A2))
      END
C
      PROGRAM CALNDR
      INTEGER JULDAY, J1, J2, MM, ID, IY, M, IYR
      CHARACTER*40 MSG
      CHARACTER*3 DNAMES(0:6)
      DATA DNAMES / 'SUN', 'MON', 'TUE', 'WED', 'THU', 'FRI', 'SAT' /
      J1 = JULDAY(7, 20, 1969)
      J2 = JULDAY(1, 1, 2000)
      CALL CALDAT (J2 - J1, MM, ID, IY)
      WRITE (MSG, 100) J2 - J1, DNAMES(MOD(J1 + 1, 7))
      WRITE (6, '(1X, A)') MSG
      DO 10 IYR = 1990, 2000, 5
         CALL EASTER (IYR, M, ID)
         WRITE (6, 110) IYR, M, ID
   10 CONTINUE
      DO 20 M = 1, 12, 11
         CALL PRTMON (M, 1999)
   20 CONTINUE
  100 FORMAT ('DAYS BETWEEN:', I7, ' FIRST WAS A ', A3)
  110 FORMAT (1X, 'EASTER', I5, ':', I3, '/', I2.2)
      END
