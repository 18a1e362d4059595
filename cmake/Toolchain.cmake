set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE Release)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(-Wall -Wextra -Werror -fvisibility-inlines-hidden)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # The cursors are drawn at compile time. The lists have a SetSelect of their own, unrelated to the base letter's.
    add_compile_options(-fconstexpr-steps=100000000 -Wno-overloaded-virtual)
endif()

# "Checked" is the build that the tests run in: quick to compile, and any sanitizer finding is fatal. "Fuzz" needs clang,
# and adds the counters that guide libFuzzer.
if(CMAKE_BUILD_TYPE STREQUAL "Fuzz")
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(CMAKE_BUILD_TYPE MATCHES "^(Checked|Fuzz)$")
    add_compile_options(-g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()
else()
    add_link_options(LINKER:--no-undefined)
endif()

# Start-up runs a few hundred functions from all over a library, and the kernel maps the 64 KiB around each page that it
# touches. Put side by side in the order of the list, they fill a few of those instead of most of the code. The lists
# are written by tools/start-up-order; a name that the code no longer has is skipped. The release build compiles each
# function into a section of its own, which the linker script made here gathers. It also packs the relative
# relocations, which the loader reads whole. The constant data of the objects named after RARELY_READ goes after all
# the others', so that what start-up reads of the rest lies together too. Each part of the library starts on a 64 KiB
# boundary, where the kernel's blocks start: what start-up touches in its first 64 KiB then costs one block, not two.
function(vyr_lay_out_for_start_up compiled linked list)
    cmake_parse_arguments(PARSE_ARGV 3 layout "" "" RARELY_READ)
    if(NOT CMAKE_BUILD_TYPE STREQUAL "Release")
        return()
    endif()
    target_compile_options(${compiled} PRIVATE -ffunction-sections)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
    file(STRINGS ${list} functions)
    # A complete constructor or destructor lies in the section of the base object's one.
    list(TRANSFORM functions REPLACE "([CD])1([EI])" "\\1[12]\\2")
    list(TRANSFORM functions REPLACE "^.+$" "        *(.text.\\0)")
    # Every static initializer runs at load, as does the compiler's own code that registers them.
    list(APPEND functions "        *(.text.startup .text.startup.*)" "        *crtbeginS.o(.text)")
    list(JOIN functions "\n" patterns)
    set(content "SECTIONS\n{\n    .text.start_up : {\n${patterns}\n    }\n}\nINSERT BEFORE .text;\n")
    if(layout_RARELY_READ)
        list(TRANSFORM layout_RARELY_READ APPEND "(.rodata .rodata.*)")
        list(JOIN layout_RARELY_READ " " rarelyRead)
        string(APPEND content "SECTIONS\n{\n    .rodata.rarely_read : { ${rarelyRead} }\n}\nINSERT AFTER .rodata;\n")
    endif()
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${linked}StartUp.ld)
    file(CONFIGURE OUTPUT ${script} CONTENT "${content}" @ONLY)
    target_link_options(${linked} PRIVATE LINKER:-T,${script} LINKER:-z,pack-relative-relocs LINKER:-z,max-page-size=0x10000)
    set_property(TARGET ${linked} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
