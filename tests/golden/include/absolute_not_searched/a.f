      PROGRAM A
      INCLUDE '/nonexistent/dir/abs.inc'
      END
