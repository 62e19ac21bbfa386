# The program's reverse-DNS id: the name of its menu entry, its icon and its AppStream data, and the id under
# which its windows tell the desktop which menu entry they belong to.
set(LUDARIUM_APP_ID org.example.Ludarium)
