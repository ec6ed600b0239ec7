#include <QtTest>
class tst_Mainform : public QObject { Q_OBJECT };
QTEST_MAIN(tst_Mainform)
#include "tst_mainform.moc"
