      X = A * -B
      X = A + -B
      L = .NOT. .NOT. L
      IF (A .LT. B .LT. C) X = 1
      X = -A ** 2
      C = A // B ** 2
      L = A .LT. B .AND. B .LT. C
      X = A ** -B
      END
