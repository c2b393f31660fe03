/* Linked into every package (vcl_add_package): the package's unit initialization, its
   static constructors, goes into a list of its own instead of the dynamic loader's, so
   that the package's start-up routine (package_start.cpp) hands it to the platform. */
SECTIONS
{
  vcl_unit_init :
  {
    PROVIDE_HIDDEN (vcl_unit_init_start = .);
    KEEP (*(SORT_BY_INIT_PRIORITY(.init_array.*) SORT_BY_INIT_PRIORITY(.ctors.*)))
    KEEP (*(.init_array .ctors))
    PROVIDE_HIDDEN (vcl_unit_init_end = .);
  }
}
INSERT BEFORE .init_array;
