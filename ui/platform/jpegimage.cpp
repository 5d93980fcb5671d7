#include "ui/platform/jpegimage.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace
{

struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf escape;
};

// libjpeg's default error handler ends the process; return to the decoder instead.
[[noreturn]] void leaveDecoder(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->escape, 1);
}

void ignoreMessage(j_common_ptr) {}

// Everything that lives across the jump is trivially destructible or owned by the
// caller, so jumping out of libjpeg leaves no object half alive.
bool decodeInto(const QByteArray &data, QImage *image)
{
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = leaveDecoder;
    error.manager.output_message = ignoreMessage;
    if (setjmp(error.escape)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB888);
    if (image->isNull() || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray &data)
{
    QImage image;
    if (data.isEmpty() || !decodeInto(data, &image))
        return {};
    return image;
}
