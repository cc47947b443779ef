// Control identifiers of the disclosure figures window (IDD_DISCLOSURE), in tab order: the choice
// of disclosure, the warnings and notes, each block's title and list, then the buttons.
#pragma once

#define IDD_DISCLOSURE 170

#define IDC_DISCLOSURE_CLOSING 1400
#define IDC_DISCLOSURE_ESTIMATE 1401
#define IDC_DISCLOSURE_WARNINGS 1402
#define IDC_DISCLOSURE_NOTES 1403
#define IDC_DISCLOSURE_PAGE1_TITLE 1404
#define IDC_DISCLOSURE_PAGE1 1405
#define IDC_DISCLOSURE_SECTION_G_TITLE 1406
#define IDC_DISCLOSURE_SECTION_G 1407
#define IDC_DISCLOSURE_PAGE4_TITLE 1408
#define IDC_DISCLOSURE_PAGE4 1409
#define IDC_DISCLOSURE_COPY 1410
#define IDC_DISCLOSURE_SAVE 1411
#define IDC_DISCLOSURE_PRINT 1412
#define IDC_SHOW_DISCLOSURE 1413
