C     Declarations that contradict each other, and I/O statements whose
C     control lists do not fit the statement.
      SUBROUTINE DECL (BUF, NREC)
      CHARACTER*80 BUF
      INTEGER NREC, IOS
      REAL NREC
      DIMENSION W(10), W(20)
      COMMON /A/ X, NREC
      EXTERNAL SQRT
      INTRINSIC SQRT
      EQUIVALENCE (X, X)
      DATA W / N * 0.0 /
C     END= belongs to READ only; REC must be an integer; a written
C     value needs a variable.
      WRITE (6, 10, END=99) X
      READ (BUF, 10, REC=1.5) X
      OPEN (10, FILE=BUF, IOSTAT=5)
   10 FORMAT (F10.2)
   99 RETURN
      END
