# Fixes to stb_image.h v2.27 for damaged and hostile files, applied to a copy
# in the build tree. Each fix is a text to find and its replacement, plus a
# marker that tells a header that already has an equivalent fix.

function(ardel_stb_fix source_var name find replace present)
  set(source "${${source_var}}")
  string(FIND "${source}" "${present}" already)
  if(NOT already EQUAL -1)
    return()
  endif()
  string(FIND "${source}" "${find}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stb_image.h: cannot apply the fix '${name}'; check the new version of the header")
  endif()
  string(REPLACE "${find}" "${replace}" source "${source}")
  set(${source_var} "${source}" PARENT_SCOPE)
endfunction()

function(ardel_stb_image_fixed header out_dir)
  file(READ "${header}" source)

  # A Huffman table of more than 256 codes overran the table arrays.
  ardel_stb_fix(source "JPEG Huffman table size"
    "            L -= 17;\n            if (tc == 0) {"
    "            L -= 17;\n            if (n > 256) return stbi__err(\"bad DHT header\",\"Corrupt JPEG\");\n            if (tc == 0) {"
    "if(n > 256)")

  # Reading past the bits that the entropy-coded data holds drove the bit
  # count negative and the next refill into shifts beyond the word size.
  ardel_stb_fix(source "JPEG bits past the data (receive)"
    "   if (j->code_bits < n) stbi__grow_buffer_unsafe(j);\n\n   sgn ="
    "   if (j->code_bits < n) stbi__grow_buffer_unsafe(j);\n   if (j->code_bits < n) return 0;\n\n   sgn ="
    "   if (j->code_bits < n) return 0; // ran out of bits")
  ardel_stb_fix(source "JPEG bits past the data (get bits)"
    "   if (j->code_bits < n) stbi__grow_buffer_unsafe(j);\n   k = stbi_lrot"
    "   if (j->code_bits < n) stbi__grow_buffer_unsafe(j);\n   if (j->code_bits < n) return 0;\n   k = stbi_lrot"
    "   if (j->code_bits < n) return 0; // ran out of bits")
  ardel_stb_fix(source "JPEG bits past the data (get bit)"
    "   if (j->code_bits < 1) stbi__grow_buffer_unsafe(j);\n   k = j->code_buffer;"
    "   if (j->code_bits < 1) stbi__grow_buffer_unsafe(j);\n   if (j->code_bits < 1) return 0;\n   k = j->code_buffer;"
    "   if (j->code_bits < 1) return 0; // ran out of bits")
  ardel_stb_fix(source "JPEG bits past the data (baseline fast AC)"
    "         s = r & 15; // combined length\n         j->code_buffer <<= s;"
    "         s = r & 15; // combined length\n         if (s > j->code_bits) return stbi__err(\"bad huffman code\", \"Corrupt JPEG\");\n         j->code_buffer <<= s;"
    "if (s > j->code_bits) return stbi__err(\"bad huffman code\", \"Combined length")
  ardel_stb_fix(source "JPEG bits past the data (progressive fast AC)"
    "            s = r & 15; // combined length\n            j->code_buffer <<= s;"
    "            s = r & 15; // combined length\n            if (s > j->code_bits) return stbi__err(\"bad huffman code\", \"Corrupt JPEG\");\n            j->code_buffer <<= s;"
    "if (s > j->code_bits) return stbi__err(\"bad huffman code\", \"Combined length")

  # A symbol index outside the table.
  ardel_stb_fix(source "JPEG symbol index"
    "   c = ((j->code_buffer >> (32 - k)) & stbi__bmask[k]) + h->delta[k];\n"
    "   c = ((j->code_buffer >> (32 - k)) & stbi__bmask[k]) + h->delta[k];\n   if (c < 0 || c >= 256) return -1;\n"
    "if(c < 0 || c >= 256)")

  set(target "${out_dir}/stb_image.h")
  if(EXISTS "${target}")
    file(READ "${target}" old)
  endif()
  if(NOT "${old}" STREQUAL "${source}")
    file(WRITE "${target}" "${source}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${header}" "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
endfunction()
