# vcl_add_form_resources(target file...)
#
# Embeds form description files in `target`: at build time, vcl-check-form
# (Vcl::check_form) checks them, and a text the reader would refuse fails the build with
# "FILE:LINE: what"; then it writes a source that registers the text of each file as the
# form resource of the class that its top object names ("object MainForm: TMainForm" or
# "inherited MainForm: TMainForm"), where InitInheritedComponent finds it, with the
# file's path relative to the project's source folder, which the reader's messages name,
# and that folder, where a program built from the sources finds the file to save into
# (vcl/form_files.h).
# Paths are relative to the calling directory. `target` must be an executable or a shared
# library that links vcl50: from a static library the linker would drop the unreferenced
# registration.
function(vcl_add_form_resources target)
  set(paths "")
  set(shown "")
  foreach(file IN LISTS ARGN)
    get_filename_component(path "${file}" ABSOLUTE)
    file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${path}")
    list(APPEND paths "${path}")
    list(APPEND shown "${relative}")
  endforeach()

  # A target may embed files from more than one call.
  get_property(calls TARGET ${target} PROPERTY VCL_FORM_RESOURCE_CALLS)
  if(NOT calls)
    set(calls 0)
  endif()
  math(EXPR calls "${calls} + 1")
  set_property(TARGET ${target} PROPERTY VCL_FORM_RESOURCE_CALLS ${calls})
  set(source "${CMAKE_CURRENT_BINARY_DIR}/${target}_form_resources_${calls}.cpp")

  # Run from the project's source folder, so that the messages and the embedded paths
  # name the files as the reader's messages do.
  add_custom_command(OUTPUT "${source}"
    COMMAND Vcl::check_form --embed "${source}" ${shown}
    DEPENDS ${paths} Vcl::check_form
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Checking and embedding the form files of ${target}" VERBATIM)
  target_sources(${target} PRIVATE "${source}")
endfunction()
