      PROGRAM P
      INCLUDE 'inc.h'
      INTEGER * 2 I
      REAL * 8 D
      LOGICAL * 1 L
      DO I = 1, 2
      END DO
      DO 10 I = 1, 2
   10 CONTINUE
      DO WHILE (L)
      ENDDO
      DOWHILE (L)
      END DO
      ACCEPT *, D
      TYPE *, D
   20 FORMAT (I5 $)
      END
      SUBROUTINE S
      IMPLICIT NONE
      END
