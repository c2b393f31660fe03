# vcl_link_classes(target library...)
#
# Links each static library into `target` whole. A class published in a static library
# (VCL_PUBLISHED) that only form files name is left out by the linker otherwise, since
# nothing refers to its object file, and the form reader finds no class of that name.
# Shared libraries keep their classes without it.
function(vcl_link_classes target)
  if(CMAKE_VERSION VERSION_LESS 3.24)
    message(FATAL_ERROR "vcl_link_classes needs CMake 3.24 or later (LINK_LIBRARY:WHOLE_ARCHIVE)")
  endif()
  foreach(library IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endforeach()
endfunction()
