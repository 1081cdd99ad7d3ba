      SUBROUTINE S
      INTEGER R(3)
      DIMENSION Q(10), V(5)
      EXTERNAL Q
      INTRINSIC V
      CALL R (1)
      END
      PROGRAM P
      CALL S
      Y = Q(2.0)
      CALL V
      PRINT *, Y
      END
