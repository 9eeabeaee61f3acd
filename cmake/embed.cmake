# Builds files into the program with the assembler's .incbin, which costs no
# compile time however large the file (a font, the photographs).
#
# slogi_embed(TARGET NAME file1 SYMBOL1 file2 SYMBOL2 ...) adds an object
# library whose symbols SYMBOL_begin and SYMBOL_end bracket each file's bytes.
function(slogi_embed target)
  set(src "${CMAKE_CURRENT_BINARY_DIR}/${target}.S")
  set(body "")
  set(deps "")
  set(args ${ARGN})
  # Read-only data is .rodata in ELF and .rdata in PE/COFF, where the "$"
  # suffix keeps each file's section apart until the linker merges them.
  if(WIN32)
    set(section_prefix ".rdata$")
    set(section_flags "\"dr\"")
  else()
    set(section_prefix ".rodata.")
    set(section_flags "\"a\"")
  endif()
  list(LENGTH args n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET args ${i} file)
    list(GET args ${j} symbol)
    get_filename_component(file "${file}" ABSOLUTE)
    list(APPEND deps "${file}")
    string(APPEND body
      "    .section ${section_prefix}${symbol},${section_flags}\n"
      "    .balign 16\n"
      "    .global ${symbol}_begin\n"
      "    .global ${symbol}_end\n"
      "${symbol}_begin:\n"
      "    .incbin \"${file}\"\n"
      "${symbol}_end:\n")
  endforeach()
  # An ELF object without this note asks for an executable stack; PE/COFF
  # has no such note, and its assembler rejects the section type.
  if(NOT WIN32)
    string(APPEND body "    .section .note.GNU-stack,\"\",@progbits\n")
  endif()
  file(CONFIGURE OUTPUT "${src}" CONTENT "${body}")
  add_library(${target} OBJECT "${src}")
  set_source_files_properties("${src}" PROPERTIES OBJECT_DEPENDS "${deps}")
endfunction()
