// Runs a fuzz target on every file of the folders (and the files) it is given, as libFuzzer
// runs an input, without libFuzzer: so that the seeds, and every input that once found a
// fault and is kept beside them, are checked by the test suite. An empty corpus fails.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo);

int main(int argc, char* argv[]) {
  namespace fs = std::filesystem;
  std::vector<fs::path> archivos;
  for (int k = 1; k < argc; ++k) {
    if (fs::is_directory(argv[k])) {
      for (const auto& e : fs::recursive_directory_iterator(argv[k]))
        if (e.is_regular_file()) archivos.push_back(e.path());
    } else {
      archivos.emplace_back(argv[k]);
    }
  }
  for (const fs::path& a : archivos) {
    std::ifstream f(a, std::ios::binary);
    const std::string datos{std::istreambuf_iterator<char>(f), {}};
    if (!f.good() && !f.eof()) {
      std::fprintf(stderr, "cannot read %s\n", a.c_str());
      return 1;
    }
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(datos.data()), datos.size());
  }
  std::printf("%zu inputs\n", archivos.size());
  return archivos.empty() ? 1 : 0;
}
