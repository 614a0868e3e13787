#include "platform/qt/font_configuration.h"

#if defined(QF_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

namespace qf {

FontConfigurationReader::FontConfigurationReader() {
#if defined(QF_HAVE_FONTCONFIG)
  // fontconfig is thread-safe: should Qt ask for the configuration before it is
  // read, it reads one of its own and one of the two is dropped.
  reader_ = std::thread([] { FcInit(); });
#endif
}

FontConfigurationReader::~FontConfigurationReader() { Wait(); }

void FontConfigurationReader::Wait() {
  if (reader_.joinable()) reader_.join();
}

}  // namespace qf
