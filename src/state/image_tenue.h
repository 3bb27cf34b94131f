#pragma once

#include <QImage>
#include <QSize>
#include <memory>

// L'image de résultat gardée dans l'état. Tenue par un pointeur partagé, elle ne demande
// Qt Gui qu'au code qui la dessine ou la lit : le lot, qui ne la touche jamais, n'en charge
// pas la bibliothèque. Se lit comme une QImage ; nulle tant que rien n'y est dessiné.
// Chaque affectation pose une image nouvelle : deux états ne partagent jamais une image
// modifiable.
class ImageTenue {
public:
    ImageTenue() = default;
    // Sans constructeur depuis QImage : l'état reste un agrégat dont les champs se comptent.
    ImageTenue& operator=(const QImage& image) {
        image_ = std::make_shared<const QImage>(image);
        return *this;
    }

    operator const QImage&() const { return image_ ? *image_ : Vide(); }
    const QImage& image() const { return *this; }
    bool isNull() const { return !image_ || image_->isNull(); }
    QSize size() const { return image().size(); }
    int width() const { return image().width(); }
    int height() const { return image().height(); }
    QImage convertToFormat(QImage::Format format) const { return image().convertToFormat(format); }

    friend bool operator==(const ImageTenue& a, const ImageTenue& b) {
        return a.image() == b.image();
    }
    friend bool operator==(const ImageTenue& a, const QImage& b) { return a.image() == b; }

private:
    static const QImage& Vide() {
        static const QImage vide;
        return vide;
    }
    std::shared_ptr<const QImage> image_;
};
