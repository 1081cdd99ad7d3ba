      PROGRAM MAIN
      INTEGER I
      CHARACTER*4 C
      INTRINSIC FOO
      I = 1
      INTEGER J
      INCLUDE 'inc.h'
      OPEN (UNIT=1, BLURB=2)
      C = ''
      PRINT *, C, I
      END
