      PROGRAM MAIN
C     beside main.f
      INCLUDE 'here.inc'
C     in both directories of the setting: the first one wins
      INCLUDE 'both.inc'
C     in the second directory only
      INCLUDE 'second.inc'
C     as written, from the current directory
      INCLUDE 'top.inc'
C     found nowhere
      INCLUDE 'none.inc'
      PRINT *, H, B, S, T
      END
