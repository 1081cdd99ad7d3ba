c     lower -- lower-case source with tab-formatted lines, as written
c     on terminals: a tab takes the place of the label field, labels
c     are followed by a tab, and tabs separate the words of a line.
c
	program lower
	implicit none
	integer i, j, n, nmax
	parameter (nmax = 50)
	real x(nmax), y(nmax), sx, sy, sxx, sxy, a, b, det
	double precision total
	logical done
	character*20 label
c
	n = 20
	do 10 i = 1, n
	   x(i) = real(i)
	   y(i) = 2.5*x(i) + 1.0 + 0.01*real(mod(i, 3))
10	continue
	sx = 0.0
	sy = 0.0
	sxx = 0.0
	sxy = 0.0
	do 20 i = 1, n
		sx = sx + x(i)
		sy = sy + y(i)
		sxx = sxx + x(i)*x(i)
		sxy = sxy + x(i)*y(i)
20	continue
	det = real(n)*sxx - sx*sx
	if (det .eq. 0.0) then
	    write (*, *) 'singular fit'
	    stop
	else if (abs(det) .lt. 1.0e-6) then
	    write (*, *) 'ill-conditioned'
	else
	    continue
	end if
	a = (sxx*sy - sx*sxy)/det
	b = (real(n)*sxy - sx*sy)/det
	write (*, 100) a, b
100	format (1x, 'intercept ', f10.4, ' slope ', f10.4)
c	tabs between the words of a statement
	total	=	0.0d0
	do	30	j	=	1,	n
	total	=	total	+	dble(y(j))
30	continue
	done = total .gt. 0.0d0 .and. .not. (n .eq. 0)
	if (done) write (*, 110) total
110	format (1x, 'total = ', d15.8)
	label = 'tab	inside	string'
	write (*, '(1x, a)') label
	call smooth (y, n, 3)
	end
c
	subroutine smooth (v, n, w)
	integer n, w, i, k, lo, hi
	real v(n), tmp(500), s
	if (n .gt. 500) return
	do 20 i = 1, n
	   lo = max(1, i - w/2)
	   hi = min(n, i + w/2)
	   s = 0.0
	   do 10 k = lo, hi
10	   s = s + v(k)
20	tmp(i) = s/real(hi - lo + 1)
	do 30 i = 1, n
30	v(i) = tmp(i)
	return
	end
c     mixed case, as produced by later editors
      Subroutine MixCas (Arr, N)
      Integer N, I
      Real Arr(N), Big
      Big = -1.0E30
      Do 10 I = 1, N
         If (Arr(I) .Gt. Big) Big = Arr(I)
   10 Continue
      If (Big .Le. 0.) Then
         Write (6, 9000) Big
      ElseIf (Big .Lt. 1.E3) Then
         Write (6, 9001) Big
      EndIf
 9000 Format (1X, 'Nonpositive maximum ', 1pE12.4)
 9001 Format (1X, 'Maximum ', F8.2, 2x, 3hok.)
      Return
      End
