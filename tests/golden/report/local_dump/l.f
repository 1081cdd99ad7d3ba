      SUBROUTINE W
      CALL V
      END
      SUBROUTINE W2
      EXTERNAL V
      RETURN
      END
