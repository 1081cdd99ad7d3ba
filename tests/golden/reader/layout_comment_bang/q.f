      PROGRAM P
   ! only a comment
     0CONTINUE
      END
      garbage without line feed