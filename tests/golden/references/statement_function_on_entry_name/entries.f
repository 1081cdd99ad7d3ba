      SUBROUTINE IPIV (J)
      IPIV( J )
      END
      SUBROUTINE S
      ENTRY E (X)
      E(1) = 2
      END
      FUNCTION F (A)
      F(1) = A
      END
      PROGRAM P
      CALL IPIV (1)
      CALL E (1)
      Y = F(2.0)
      PRINT *, Y
      END
