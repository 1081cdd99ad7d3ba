C one
* two

   
! three
