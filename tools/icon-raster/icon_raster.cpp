// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The qtx-basic developers
// qtx-icon-raster png SVG SIZE OUT.png       the SVG rendered SIZE pixels square
// qtx-icon-raster ico SVG OUT.ico SIZE...    an icon file with one image per size
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>
#include <vector>

namespace {

QImage Render(const QString& svg, int size)
{
    QImageReader reader(svg, "svg");
    reader.setScaledSize(QSize(size, size));
    QImage image = reader.read();
    if (image.isNull())
        std::fprintf(stderr, "qtx-icon-raster: cannot render %s: %s\n", qPrintable(svg),
                     qPrintable(reader.errorString()));
    return image;
}

QByteArray Png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void PutLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int k = 0; k < bytes; ++k)
        out.append(static_cast<char>((value >> (8 * k)) & 0xFF));
}

// An icon file whose images are PNG data, as Windows has read them since Vista:
// a header, one directory entry per image, then the images.
QByteArray Ico(const std::vector<QByteArray>& images, const std::vector<int>& sizes)
{
    QByteArray out;
    PutLittleEndian(out, 0, 2); // reserved
    PutLittleEndian(out, 1, 2); // an icon, not a cursor
    PutLittleEndian(out, static_cast<quint32>(images.size()), 2);
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t k = 0; k < images.size(); ++k) {
        const int size = sizes[k] >= 256 ? 0 : sizes[k]; // 0 stands for 256
        PutLittleEndian(out, static_cast<quint32>(size), 1);
        PutLittleEndian(out, static_cast<quint32>(size), 1);
        PutLittleEndian(out, 0, 1);  // no palette
        PutLittleEndian(out, 0, 1);  // reserved
        PutLittleEndian(out, 1, 2);  // colour planes
        PutLittleEndian(out, 32, 2); // bits per pixel
        PutLittleEndian(out, static_cast<quint32>(images[k].size()), 4);
        PutLittleEndian(out, offset, 4);
        offset += static_cast<quint32>(images[k].size());
    }
    for (const QByteArray& image : images)
        out.append(image);
    return out;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 4 && args[0] == "png") {
        const QImage image = Render(args[1], args[2].toInt());
        return !image.isNull() && WriteFile(args[3], Png(image)) ? 0 : 1;
    }
    if (args.size() >= 4 && args[0] == "ico") {
        std::vector<QByteArray> images;
        std::vector<int> sizes;
        for (const QString& size : args.mid(3)) {
            const QImage image = Render(args[1], size.toInt());
            if (image.isNull())
                return 1;
            images.push_back(Png(image));
            sizes.push_back(size.toInt());
        }
        return WriteFile(args[2], Ico(images, sizes)) ? 0 : 1;
    }
    std::fprintf(stderr, "usage: qtx-icon-raster png SVG SIZE OUT.png | ico SVG OUT.ico SIZE...\n");
    return 2;
}
