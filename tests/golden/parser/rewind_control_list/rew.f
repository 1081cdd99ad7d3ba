      REWIND (5)
      REWIND 5
      REWIND 5 + 1
      REWIND (5) + 1
      BACKSPACE (U)
      BACKSPACE (U) * 2
      ENDFILE (5)
      ENDFILE ((5) + 1)
      READ (5) X
      READ (((5))) X
      END
