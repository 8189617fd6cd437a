# Turns a help page into Markdown: sed -E -f help-to-markdown.sed page.html
# It knows only the tags that docs/help/ReportScripts.html uses, and wants each table row on one line.

1i <!-- Made from help/ReportScripts.html by scripts/make-help. Edit that file. -->\n
1,/^<body>/d
/^<\/body>/,$d
/^<p class="nav">/d
/^<\/?(ul|table)[ >]/d

# A picture that only the Markdown shows.
s|^<!-- picture (.*): (.*) -->$|![\2](\1)|

s|^<h1>|# |
s|^<h2>|## |
s|^<h3>|### |
s|^<li>|- |
s|^<pre>|```\n|
s|</pre>$|\n```|
s|</?code>|`|g
s|</?b>|**|g

# A heading row is followed by a copy of itself with dashes for cells.
/^<tr><th>/ {
    h
    s|<th>[^<]*|<th>---|g
    H
    x
}
s/<t[hd]>/| /g
s/<\/t[hd]>/ /g
s/<\/tr>/|/g

s/<\/?(p|li|tr|h[123])>//g
s/&lt;/</g
s/&gt;/>/g
s/&amp;/\&/g
