#pragma once

#include <QImage>

// One function per shipped picture; each returns the finished image at its shipped size.
QImage drawBrandLogo();
QImage drawLoginBackground();
QImage drawCoverBanner();
QImage drawTextureBackground();
QImage drawSheetTile();
QImage drawProductTile();
QImage drawPromoTile();
QImage drawInvoiceTile();
QImage drawMissingPicture();
