# Compiler settings shared by every target of the project.

find_program(FQ_CCACHE ccache)
if(FQ_CCACHE)
    set(CMAKE_C_COMPILER_LAUNCHER ${FQ_CCACHE})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${FQ_CCACHE})
endif()

find_program(FQ_MOLD mold)
if(FQ_MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Same results on every machine: no fused multiply-add, no fast-math.
add_compile_options(-ffp-contract=off -fno-fast-math)

# Warnings of our own code are errors; these two misfire on g++ 12.
set(FQ_WARNINGS
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wformat=2 -Wimplicit-fallthrough
    -Werror -Wno-error=null-dereference -Wno-error=restrict)

if(FQ_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
