<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>InformationBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>MathErrorText</name>
    <message>
        <source>Valid results cannot be calculated using
the variables you have entered.

Please try again with reasonable values.</source>
        <translation>Mit den eingegebenen Werten lassen sich
keine gültigen Ergebnisse berechnen.

Bitte versuchen Sie es mit sinnvollen Werten erneut.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Print to File</source>
        <translation>In Datei drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The chart could not be printed on the printer %1.</source>
        <translation>Die Tabelle konnte nicht auf dem Drucker %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>The chart could not be written to the file
%1:
%2.</source>
        <translation>Die Tabelle konnte nicht in die Datei
%1
geschrieben werden:
%2.</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>QtUpdatePrompter</name>
    <message>
        <source>Application (*.EXE)</source>
        <translation>Programm (*.EXE)</translation>
    </message>
    <message>
        <source>Zipped File (*.ZIP)</source>
        <translation>ZIP-Archiv (*.ZIP)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>no configuration folder is known</source>
        <translation>kein Konfigurationsordner bekannt</translation>
    </message>
    <message>
        <source>%1 is no settings file; the last values go to %2</source>
        <translation>%1 ist keine Einstellungsdatei; die letzten Werte werden in %2 gespeichert</translation>
    </message>
    <message>
        <source>cannot save to %1; the last values go to %2</source>
        <translation>Speichern in %1 nicht möglich; die letzten Werte werden in %2 gespeichert</translation>
    </message>
    <message>
        <source>the last values were not saved: %1</source>
        <translation>die letzten Werte wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The last values could not be saved to %1.</source>
        <translation>Die letzten Werte konnten nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>SpreadModes</name>
    <message>
        <source> Loan / Rate</source>
        <translation> Darlehen / Zinssatz</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Rate / Zinssatz</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Darlehen / Rate</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Compile Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Copyright © 2000 %1</source>
        <translation>Copyright © 2000 %1</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Pellmarrow Software creates award-winning financial calculators for consumers.</source>
        <translation>Pellmarrow Software entwickelt preisgekrönte Finanzrechner für Verbraucher.</translation>
    </message>
    <message>
        <source>Visit Pellmarrow at:</source>
        <translation>Pellmarrow im Web:</translation>
    </message>
    <message>
        <source> Click to visit Pellmarrow Software&apos;s website ...</source>
        <translation> Klicken, um die Website von Pellmarrow Software zu besuchen ...</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>&lt;h1&gt;Help is not available&lt;/h1&gt;&lt;p&gt;The help file &lt;b&gt;%1&lt;/b&gt; could not be read. It belongs in the program&apos;s folder, beside the program.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Die Hilfe ist nicht verfügbar&lt;/h1&gt;&lt;p&gt;Die Hilfedatei &lt;b&gt;%1&lt;/b&gt; konnte nicht gelesen werden. Sie gehört in den Ordner des Programms, neben das Programm.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Inhalt der Hilfe</translation>
    </message>
    <message>
        <source>Type the words to find</source>
        <translation>Suchbegriffe eingeben</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Topics Found</source>
        <translation>Gefundene Themen</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Help Topic</source>
        <translation>Hilfethema</translation>
    </message>
</context>
<context>
    <name>TOkDialog</name>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
</context>
<context>
    <name>TReadMe</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
    </message>
</context>
<context>
    <name>TWaitWindow</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>TWebDlProgress</name>
    <message>
        <source>Downloading Update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>%1 bytes received.</source>
        <translation>%1 Bytes empfangen.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 von %2 Bytes empfangen.</translation>
    </message>
</context>
<context>
    <name>TWebFileInfo</name>
    <message>
        <source>Error unknown.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>Error: &quot;%1.&quot;</source>
        <translation>Fehler: „%1.“</translation>
    </message>
    <message>
        <source>more than %1 redirects between information pages</source>
        <translation>mehr als %1 Weiterleitungen zwischen Informationsseiten</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Suche nach Updates ...</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Current version is %1.
Version %2 is available.
%3</source>
        <translation>Installierte Version: %1.
Version %2 ist verfügbar.
%3</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.
%1</source>
        <translation>Die Versionsinformationen konnten nicht aus dem Internet abgerufen werden.
%1</translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>Kein Update gefunden</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>Das Update herunterladen?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Do you want to install the update now?
This will close %1.</source>
        <translation>Möchten Sie das Update jetzt installieren?
%1 wird dabei beendet.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can not start program.</source>
        <translation>Das Programm kann nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>Möchten Sie die Liesmich-Datei ansehen?</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Liesmich wird abgerufen ...</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Downloadfehler</translation>
    </message>
    <message>
        <source>The update cannot be verified, so it was not downloaded.
%1</source>
        <translation>Das Update kann nicht geprüft werden und wurde daher nicht heruntergeladen.
%1</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.
%1</source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten.
%1</translation>
    </message>
    <message>
        <source>the signature could not be retrieved: %1</source>
        <translation>die Signatur konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>the signature is not readable</source>
        <translation>die Signatur ist nicht lesbar</translation>
    </message>
    <message>
        <source>can&apos;t write the file: %1</source>
        <translation>die Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The downloaded file is not signed by %1; it has been deleted and was not started.</source>
        <translation>Die heruntergeladene Datei ist nicht von %1 signiert; sie wurde gelöscht und nicht gestartet.</translation>
    </message>
    <message>
        <source>The downloaded file is not signed by %1 and was not started, but it could not be deleted: %2.</source>
        <translation>Die heruntergeladene Datei ist nicht von %1 signiert und wurde nicht gestartet, konnte aber nicht gelöscht werden: %2.</translation>
    </message>
</context>
<context>
    <name>TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>HINWEIS:  Diese Berechnungen wurden mit Sorgfalt erstellt, dennoch</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>wird  KEINE GEWÄHR,  weder ausdrücklich noch stillschweigend, für die Richtigkeit oder Eignung dieser Angaben für Ihre Finanzfrage übernommen.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Bitte fragen Sie vor jeder finanziellen Entscheidung Ihren Finanzberater.</translation>
    </message>
    <message>
        <source>Close Disclaimer window.</source>
        <translation>Haftungsausschluss schließen.</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source> Grid is displaying Payment Amounts</source>
        <translation> Das Raster zeigt die Raten</translation>
    </message>
    <message>
        <source> Grid is displaying Loan Amounts</source>
        <translation> Das Raster zeigt die Darlehensbeträge</translation>
    </message>
    <message>
        <source> Grid is displaying Interest Rates</source>
        <translation> Das Raster zeigt die Zinssätze</translation>
    </message>
    <message>
        <source> Grid is displaying Term in Months</source>
        <translation> Das Raster zeigt die Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source>Enter Loan Amount</source>
        <translation>Darlehensbetrag eingeben</translation>
    </message>
    <message>
        <source>Calculated Loan Amount</source>
        <translation>Berechneter Darlehensbetrag</translation>
    </message>
    <message>
        <source>Enter Term in Months</source>
        <translation>Laufzeit in Monaten eingeben</translation>
    </message>
    <message>
        <source>Calculated Term in Months</source>
        <translation>Berechnete Laufzeit in Monaten</translation>
    </message>
    <message>
        <source>Enter Interest Rate</source>
        <translation>Zinssatz eingeben</translation>
    </message>
    <message>
        <source>Calculated Interest Rate</source>
        <translation>Berechneter Zinssatz</translation>
    </message>
    <message>
        <source>Enter Monthly Payment</source>
        <translation>Monatliche Rate eingeben</translation>
    </message>
    <message>
        <source>Calculated Monthly Payment</source>
        <translation>Berechnete monatliche Rate</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Schrittweite Darlehen</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Schrittweite Zinssatz</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Schrittweite Rate</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Druckerei&amp;nrichtung ...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Repayment &amp;Schedule...</source>
        <translation>&amp;Tilgungsplan ...</translation>
    </message>
    <message>
        <source> Show the repayment schedule of the loan at the centre of the grid</source>
        <translation> Zeigt den Tilgungsplan des Darlehens in der Mitte des Rasters</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Pellmarrow on the Web</source>
        <translation>Pellmarrow im &amp;Web</translation>
    </message>
    <message>
        <source>&amp;Tarnquist Page</source>
        <translation>&amp;Tarnquist-Seite</translation>
    </message>
    <message>
        <source>&amp;Orlavine Page</source>
        <translation>&amp;Orlavine-Seite</translation>
    </message>
    <message>
        <source>Pellmarrow&apos; &amp;Home Page</source>
        <translation>&amp;Startseite von Pellmarrow</translation>
    </message>
    <message>
        <source>Library of Financial Calculators</source>
        <translation>Bibliothek der Finanzrechner</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Ideenbriefkasten</translation>
    </message>
    <message>
        <source>Contact Pellmarrow by &amp;Email</source>
        <translation>Pellmarrow per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Vorschläge senden</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>&amp;Technischen Support kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;durchsuchen ...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Hilfe &amp;verwenden</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Technischen Support per &amp;E-Mail kontaktieren</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Nach &amp;Updates suchen ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über ...</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source> Printer Setup ...</source>
        <translation> Druckereinrichtung ...</translation>
    </message>
    <message>
        <source>Disclaimer</source>
        <translation>Haftungsausschluss</translation>
    </message>
    <message>
        <source> Disclaimer ...</source>
        <translation> Haftungsausschluss ...</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Nach Updates suchen ...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Hilfe ...</translation>
    </message>
    <message>
        <source>Close Tarnquist</source>
        <translation>Tarnquist beenden</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>1/8&apos;s</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/4&apos;s</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>3/8&apos;s</source>
        <translation>3/8</translation>
    </message>
    <message>
        <source>1/2&apos;s</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>5/8&apos;s</source>
        <translation>5/8</translation>
    </message>
    <message>
        <source>3/4&apos;s</source>
        <translation>3/4</translation>
    </message>
    <message>
        <source>7/8&apos;s</source>
        <translation>7/8</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
    <message>
        <source>PMT (P &amp;&amp; I)</source>
        <translation>Rate (Zins + Tilgung)</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Darlehen</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Zinssätze</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Laufzeit (Monate)</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Total Amount Paid</source>
        <translation>Gesamtbetrag</translation>
    </message>
    <message>
        <source>Interest Paid</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Loan Variables:</source>
        <translation>Darlehensdaten:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Schrittweite Darlehen:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Schrittweite Zinssatz:</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Geben Sie den Darlehensbetrag ein</translation>
    </message>
    <message>
        <source>Enter the term of the loan in months</source>
        <translation>Geben Sie die Laufzeit des Darlehens in Monaten ein</translation>
    </message>
    <message>
        <source> Enter the interest rate</source>
        <translation> Geben Sie den Zinssatz ein</translation>
    </message>
    <message>
        <source>Calculated payment amount</source>
        <translation>Berechnete Rate</translation>
    </message>
    <message>
        <source> Click the radio button of the variable to be calculated and displayed in the grid.</source>
        <translation> Wählen Sie die Größe, die berechnet und im Raster angezeigt werden soll.</translation>
    </message>
    <message>
        <source> Click the radio button of the loan amount increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite des Darlehens für die Berechnungen</translation>
    </message>
    <message>
        <source> Click the radio button of the payment increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite der Rate für die Berechnungen</translation>
    </message>
    <message>
        <source> Click the radio button of the interest rate increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite des Zinssatzes für die Berechnungen</translation>
    </message>
    <message>
        <source>Total Amount Paid (Payment * Term)</source>
        <translation>Gesamtbetrag (Rate * Laufzeit)</translation>
    </message>
    <message>
        <source>Total Interest Paid (Total Amount Paid - Loan Amount)</source>
        <translation>Zinsen gesamt (Gesamtbetrag - Darlehen)</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source> Welcome to Pellmarrow Software&apos;s Tarnquist!</source>
        <translation> Willkommen bei Tarnquist von Pellmarrow Software!</translation>
    </message>
    <message>
        <source>The number of months must be between 1 and 999.</source>
        <translation>Die Anzahl der Monate muss zwischen 1 und 999 liegen.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Page 1 of 1</source>
        <translation>Seite 1 von 1</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Vorherige Seite anzeigen</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Nächste Seite anzeigen</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Verkleinern</translation>
    </message>
    <message>
        <source>Displays full page in window</source>
        <translation>Zeigt die ganze Seite im Fenster</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100 %</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Zeigt die Seite in Originalgröße</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> Ver&amp;größern</translation>
    </message>
    <message>
        <source>Fits width of page into window</source>
        <translation>Passt die Seitenbreite ins Fenster ein</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Drucken</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Das Dokument drucken</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Schließen</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Druckvorschau schließen</translation>
    </message>
    <message>
        <source>Print Preview - %1, %2</source>
        <translation>Druckvorschau - %1, %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TfrmUpdate</name>
    <message>
        <source>%1&apos;s Update Wizard</source>
        <translation>Update-Assistent von %1</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Installiertes Programm</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Programmname:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Ihre Version:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Installierte Version</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Erstellungsdatum</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Update-Status:  Unbekannt</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>New Version Compile Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source>Online Information:</source>
        <translation>Online-Informationen:</translation>
    </message>
    <message>
        <source>Download URL:</source>
        <translation>Download-Adresse:</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Nach Updates suchen ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> Update &amp;herunterladen</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Update herunterladen ...</translation>
    </message>
    <message>
        <source> &amp;Close Update Wizard</source>
        <translation> Assistenten &amp;schließen</translation>
    </message>
    <message>
        <source>Close Update Center</source>
        <translation>Update-Assistenten schließen</translation>
    </message>
    <message>
        <source>Get Info failed due to:
%1</source>
        <translation>Die Informationen konnten nicht abgerufen werden:
%1</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Update-Informationen</translation>
    </message>
    <message>
        <source>No Updated Version Available</source>
        <translation>Keine neuere Version verfügbar</translation>
    </message>
</context>
</TS>
