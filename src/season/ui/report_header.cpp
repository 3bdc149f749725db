/*
 * Builds the small dialog that takes a report's header and footer, and keeps both texts in the
 * shared ReportState. The two ways of closing it are overridden so that the state is written
 * before the base class ends the dialog: accept() stores the boxes, reject() clears the texts.
 */
#include "season/ui/report_header.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/fixed_text.h"
#include "season/report_state.h"

namespace huddle {
namespace {

// Trims after the conversion, so the blanks are cut from the Cp1252 bytes that are stored.
std::string StoredText(const QLineEdit& box) {
  return std::string(RTrim(Utf8ToCp1252(box.text().toStdString())));
}

}  // namespace

FBREPORTHEADER::FBREPORTHEADER(ReportState& reports, QWidget* parent)
    : QDialog(parent), reports_(reports), header_(new QLineEdit), footer_(new QLineEdit) {
  setObjectName("FBREPORTHEADER");
  setWindowTitle("Enter Header For This Report");
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  header_->setObjectName("HeaderText");
  footer_->setObjectName("FooterText");
  header_->setMinimumWidth(420);

  auto* cancel = new QPushButton("&Cancel");
  cancel->setObjectName("CancelButton");
  // Without auto-default, Cancel does not take over as the default button, so Enter in a text box
  // presses Ok.
  cancel->setAutoDefault(false);
  auto* ok = new QPushButton("&Ok");
  ok->setObjectName("OkButton");
  ok->setDefault(true);
  connect(cancel, &QPushButton::clicked, this, &FBREPORTHEADER::reject);
  connect(ok, &QPushButton::clicked, this, &FBREPORTHEADER::accept);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Report Header"));
  layout->addWidget(header_);
  layout->addWidget(new QLabel("Report Footer"));
  layout->addWidget(footer_);
  layout->addLayout(buttons);
}

void FBREPORTHEADER::accept() {
  reports_.ReportHeaderText = StoredText(*header_);
  reports_.ReportFooterText = StoredText(*footer_);
  QDialog::accept();
}

// Escape and the window's close button also end here, so texts stored by an earlier Ok do not
// survive them.
void FBREPORTHEADER::reject() {
  reports_.ReportHeaderText.clear();
  reports_.ReportFooterText.clear();
  QDialog::reject();
}

}  // namespace huddle
