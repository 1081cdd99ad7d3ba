      SUBROUTINE S3
      COMMON /A/ P, Q
      RETURN
      END
