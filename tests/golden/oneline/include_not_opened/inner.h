/* An assignment to X follows the INCLUDE that cannot be opened. */
C     the INCLUDE below names no file
      INCLUDE 'missing.h'
      X = 1
