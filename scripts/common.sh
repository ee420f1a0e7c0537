# Shared by the scripts of this folder, which run from the top of the tree.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit

build_packages=(g++ cmake ninja-build pkgconf)
engine_packages=(libtesseract-dev tesseract-ocr-eng libleptonica-dev libpoppler-cpp-dev libpng-dev libjpeg-dev
    libtiff-dev zlib1g-dev)
example_packages=(libstb-dev)
# What the tests run besides themselves, on either system: fonts, readers of the written documents, PDF tools.
test_tool_packages=(fonts-dejavu-core python3-docx python3-openpyxl python3-xlrd libreoffice-writer libreoffice-impress
    libreoffice-calc poppler-utils qpdf)
# The bold and italic faces that the tests render their pages in.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libfreetype-dev fonts-dejavu-extra "${test_tool_packages[@]}")
windows_packages=(g++-mingw-w64-x86-64-posix wine wine64 googletest tesseract-ocr-eng clang lld llvm)
# What scripts/windows_libraries builds the engine's libraries with.
windows_library_packages=(dpkg-dev gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix cmake ninja-build nasm pkgconf
    libz-mingw-w64-dev xz-utils bzip2)
clang_packages=(clang libclang-rt-14-dev)

# Installs those of the named Debian packages that are missing.
install_packages() {
    local package missing=() sudo=()
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system; the equivalents of these packages are needed: $*" >&2
        return
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" >&2
}

# What runs a program built with the sanitizers: their fixed address ranges collide with the wide address randomisation
# of newer kernels.
sanitizer_launcher=()
if setarch -R true 2>/dev/null; then sanitizer_launcher=(setarch -R); fi

# Installs what a preset needs and configures it.
configure() {
    local options=()
    case $1 in
    release | asan | tsan)
        install_packages "${build_packages[@]}" "${engine_packages[@]}" "${example_packages[@]}" "${test_packages[@]}"
        ;;
    windows)
        install_packages "${build_packages[@]}" "${example_packages[@]}" "${windows_packages[@]}" \
            "${test_tool_packages[@]}"
        local libraries tessdata
        libraries=$(scripts/windows_libraries)
        # The languages go beside the engine, from where Debian's package puts them.
        tessdata=$(dpkg-query -L tesseract-ocr-eng | grep '/eng\.traineddata$' | head -n 1)
        options=(-DQUILLORN_TARGET_LIBRARIES="$libraries" -DQUILLORN_TESSDATA="${tessdata%/*}")
        ;;
    fuzz) install_packages "${build_packages[@]}" "${clang_packages[@]}" ;;
    *)
        echo "Unknown preset '$1': choose release, asan, tsan or windows." >&2
        exit 2
        ;;
    esac
    cmake --preset "$1" --log-level=NOTICE "${options[@]}" >&2
}
