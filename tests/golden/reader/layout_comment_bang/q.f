      PROGRAM P
   ! only a comment
     0STOP
	1CONTINUE
      END
      garbage without line feed