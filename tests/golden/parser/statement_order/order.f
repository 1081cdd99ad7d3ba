C     IMPLICIT after a type statement
      INTEGER I
      IMPLICIT REAL (A-H)
      I = 1
      END
C     PARAMETER after DATA
      DATA X / 1.0 /
      PARAMETER (N = 1)
      X = 2.0
      END
C     DIMENSION after an executable statement
      X = 1.0
      DIMENSION A(10)
      END
C     PARAMETER after a type statement stays in its group
      INTEGER N
      PARAMETER (N = 1)
      IMPLICIT REAL (A-H)
      STOP
      END
C     PARAMETER, FORMAT and ENTRY before IMPLICIT
      SUBROUTINE SE
      PARAMETER (N = 1)
   10 FORMAT (I5)
      ENTRY E
      IMPLICIT INTEGER (A-H)
      DIMENSION A(N)
      RETURN
      END
C     DATA, FORMAT and ENTRY after executable statements
      SUBROUTINE SF
      X = 1.0
      DATA Y / 2.0 /
   20 FORMAT (I5)
      ENTRY EF
      SAVE Y
      RETURN
      END
C     Block statements are executable
      IF (X .GT. 0.0) THEN
      END IF
      INTEGER J
      END
C     Only specification statements
      INTEGER K
      DATA K / 1 /
      END
