/*
 * Captures a form's client widget as it renders now, controls included, and wraps the image as a
 * Picture for tests.
 */
#include "platform/forms/Grab.h"

#include <QPixmap>
#include <QWidget>

#include "platform/forms/Form.h"
#include "platform/forms/detail/FormWidget.h"
#include "platform/drawing/detail/PictureImage.h"

namespace vb::hooks {

Picture GrabClient(Form& form) {
    QWidget* client = form.Window()->Client();
    return detail::PictureOf(client->grab().toImage());
}

}  // namespace vb::hooks
