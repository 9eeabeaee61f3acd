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
  list(LENGTH args n)
  math(EXPR last "${n} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET args ${i} file)
    list(GET args ${j} symbol)
    get_filename_component(file "${file}" ABSOLUTE)
    list(APPEND deps "${file}")
    string(APPEND body
      "    .section .rodata.${symbol},\"a\"\n"
      "    .balign 16\n"
      "    .global ${symbol}_begin\n"
      "    .global ${symbol}_end\n"
      "${symbol}_begin:\n"
      "    .incbin \"${file}\"\n"
      "${symbol}_end:\n")
  endforeach()
  string(APPEND body "    .section .note.GNU-stack,\"\",@progbits\n")
  file(CONFIGURE OUTPUT "${src}" CONTENT "${body}")
  add_library(${target} OBJECT "${src}")
  set_source_files_properties("${src}" PROPERTIES OBJECT_DEPENDS "${deps}")
endfunction()
