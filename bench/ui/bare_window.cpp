// The yardstick for start-up: a bare Qt main window holding a 12 x 8 table,
// ended at its first paint.
#include <QApplication>
#include <QMainWindow>
#include <QTableWidget>

#include "FirstPaint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    FirstPaint probe("QMainWindow");
    QMainWindow window;
    auto* table = new QTableWidget(12, 8, &window);
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 8; ++column)
            table->setItem(row, column, new QTableWidgetItem(QStringLiteral("$786.70")));
    window.setCentralWidget(table);
    window.resize(612, 454);
    window.show();
    return application.exec();
}
