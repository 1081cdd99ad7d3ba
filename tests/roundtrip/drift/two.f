      SUBROUTINE TRACK
      COMMON /POS/ U, V
      CALL MOVE(U, V)
      END
