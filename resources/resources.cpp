// Anchors the embedded art, fonts and translations so that linking the library keeps them.
#include <QtCore/qglobal.h>

void tessaroInitResources() {
    Q_INIT_RESOURCE(art);
    Q_INIT_RESOURCE(fonts);
    Q_INIT_RESOURCE(translations);
}
