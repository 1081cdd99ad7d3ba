C     A small program whose layout draws warnings: a continuation line
C     after a comment line, and an inline comment.
      PROGRAM LAYOUT
      INTEGER I
C     this comment separates the declaration from its continuation
     &  , J
      I = 1
      J = 2 ! an inline comment is nonstandard (reported with -f77)
      PRINT *, I + J
      END
