#include "lighting/scrnmove.h"

#include "console/platform.h"
#include "lighting/initdata.h"
#include "lighting/model.h"
#include "lighting/scrndata.h"

namespace lighting {

void clear_the_screen() {
  init_data_records(data_record, record_pointer, area_record, area_pointer);
  init_flags_swtchs(screen_switch, error);
  init_scrn_1();
  redraw();
}

}  // namespace lighting
