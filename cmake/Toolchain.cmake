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
# touches. Laid out side by side in the order of the list, they fill a few of those instead of most of the code. The
# lists are written by tools/start-up-order; the release build follows them where lld is there to do it.
find_program(LLD ld.lld)
function(vyr_order_start_up compiled linked list)
    if(CMAKE_BUILD_TYPE STREQUAL "Release" AND LLD)
        target_compile_options(${compiled} PRIVATE -ffunction-sections)
        target_link_options(${linked} PRIVATE -fuse-ld=lld LINKER:--symbol-ordering-file=${list}
                            LINKER:--no-warn-symbol-ordering)
        set_property(TARGET ${linked} APPEND PROPERTY LINK_DEPENDS ${list})
    endif()
endfunction()
