C     RANDOM -- PORTABLE RANDOM NUMBER GENERATORS WITH SAVED STATE,
C     SEEDING THROUGH A SECOND ENTRY POINT, AND DISTRIBUTIONS BUILT
C     ON TOP OF THEM.
C
      REAL FUNCTION URAND (IDUM)
C     SHUFFLED MULTIPLICATIVE CONGRUENTIAL GENERATOR
      INTEGER IDUM, IA, IM, IQ, IR, NTAB, NDIV
      REAL AM, EPS, RNMX, RSEED
      PARAMETER (IA = 16807, IM = 2147483647, AM = 1. / IM,
     &           IQ = 127773, IR = 2836, NTAB = 32,
     &           NDIV = 1 + (IM - 1) / NTAB, EPS = 1.2E-7,
     &           RNMX = 1. - EPS)
      INTEGER J, K, IV(NTAB), IY, ISEED
      SAVE IV, IY
      DATA IV / NTAB * 0 /, IY / 0 /
      IF (IDUM .LE. 0 .OR. IY .EQ. 0) THEN
         IDUM = MAX(-IDUM, 1)
         DO 11 J = NTAB + 8, 1, -1
            K = IDUM / IQ
            IDUM = IA * (IDUM - K * IQ) - IR * K
            IF (IDUM .LT. 0) IDUM = IDUM + IM
            IF (J .LE. NTAB) IV(J) = IDUM
   11    CONTINUE
         IY = IV(1)
      ENDIF
      K = IDUM / IQ
      IDUM = IA * (IDUM - K * IQ) - IR * K
      IF (IDUM .LT. 0) IDUM = IDUM + IM
      J = 1 + IY / NDIV
      IY = IV(J)
      IV(J) = IDUM
      URAND = MIN(AM * IY, RNMX)
      RETURN
C     RESEEDING: FORCES THE TABLE TO BE REFILLED ON THE NEXT CALL
      ENTRY RSEED (ISEED)
      IY = 0
      IDUM = -ABS(ISEED)
      RSEED = 0.
      RETURN
      END
C
      REAL FUNCTION GAUSS (IDUM)
C     NORMAL DEVIATES BY THE POLAR BOX-MULLER METHOD
      INTEGER IDUM, ISET
      REAL FAC, GSET, RSQ, V1, V2, URAND
      SAVE ISET, GSET
      DATA ISET / 0 /
      IF (ISET .EQ. 0) THEN
    1    V1 = 2. * URAND(IDUM) - 1.
         V2 = 2. * URAND(IDUM) - 1.
         RSQ = V1**2 + V2**2
         IF (RSQ .GE. 1. .OR. RSQ .EQ. 0.) GO TO 1
         FAC = SQRT(-2. * LOG(RSQ) / RSQ)
         GSET = V1 * FAC
         GAUSS = V2 * FAC
         ISET = 1
      ELSE
         GAUSS = GSET
         ISET = 0
      ENDIF
      END
C
      REAL FUNCTION EXPDEV (IDUM)
      INTEGER IDUM
      REAL DUM, URAND
    1 DUM = URAND(IDUM)
      IF (DUM .EQ. 0.) GO TO 1
      EXPDEV = -LOG(DUM)
      END
C
      INTEGER FUNCTION IPOISS (XM, IDUM)
C     POISSON DEVIATES BY THE DIRECT METHOD FOR SMALL MEANS
      INTEGER IDUM
      REAL XM, G, T, URAND, OLDM
      SAVE G, OLDM
      DATA OLDM / -1. /
      IF (XM .NE. OLDM) THEN
         OLDM = XM
         G = EXP(-XM)
      ENDIF
      IPOISS = -1
      T = 1.
    2 IPOISS = IPOISS + 1
      T = T * URAND(IDUM)
      IF (T .GT. G) GO TO 2
      END
C
      PROGRAM RNTEST
      INTEGER I, IDUM, N, IPOISS, NBIN(0:9), K
      PARAMETER (N = 2000)
      REAL URAND, GAUSS, EXPDEV, RSEED, S, SS, X, DUMMY
      DATA NBIN / 10 * 0 /
      DUMMY = RSEED(12345)
      IDUM = -1
      S = 0.
      SS = 0.
      DO 10 I = 1, N
         X = GAUSS(IDUM)
         S = S + X
         SS = SS + X * X
   10 CONTINUE
      WRITE (6, 100) 'GAUSS', S / N, SS / N - (S / N)**2
      S = 0.
      DO 20 I = 1, N
   20 S = S + EXPDEV(IDUM)
      WRITE (6, 100) 'EXPON', S / N
      DO 30 I = 1, N
         K = MIN(IPOISS(3.0, IDUM), 9)
         NBIN(K) = NBIN(K) + 1
   30 CONTINUE
      WRITE (6, 110) (K, NBIN(K), K = 0, 9)
      S = 0.
      DO 40 I = 1, N
   40 S = S + URAND(IDUM)
      WRITE (6, 100) 'UNIFORM', S / N
  100 FORMAT (1X, A8, ' MEAN', F9.4, :, '  VARIANCE', F9.4)
  110 FORMAT (1X, 'POISSON BINS' / (1X, 5(I4, I6)))
      END
