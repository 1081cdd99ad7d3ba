      PROGRAM P
   ! only a comment
     0CONTINUE
      END