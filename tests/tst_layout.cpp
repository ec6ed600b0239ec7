#include <QtTest>
class tst_Layout : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Layout)
#include "tst_layout.moc"
