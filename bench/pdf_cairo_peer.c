/* A peer for the sheet tool's PDF: a plain C program that draws the same
 * page with cairo, the same calls in the same order, read from the tool's
 * display list (--format ops), and writes it as a PDF. Each picture is a
 * PNG file drawn from a pattern made once, so cairo embeds it once; the
 * name picture carries its JPEG bytes, which cairo embeds as they are.
 *
 *   pdf_cairo_peer OPS_FILE PICTURE_DIR DPI PAPER_W PAPER_H LEFT TOP OUT.pdf
 *
 * PICTURE_DIR holds numeral-1.png ... numeral-12.png, name.png and
 * name.jpg. Sizes are device pixels at DPI. Only what a sheet draws is
 * handled: pen width and colour, brush, moveto/lineto, polygon,
 * stretchdraw; text is left out (a sheet without a key has none).
 */
#include <cairo-pdf.h>
#include <cairo.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static cairo_pattern_t* patterns[13];
static int widths[13], heights[13];

static int picture_index(const char* name) {
  if (strcmp(name, "name") == 0) return 12;
  if (strncmp(name, "numeral-", 8) == 0) return atoi(name + 8) - 1;
  return -1;
}

static void load_pictures(const char* dir) {
  char path[4096];
  for (int i = 0; i < 13; ++i) {
    if (i < 12)
      snprintf(path, sizeof path, "%s/numeral-%d.png", dir, i + 1);
    else
      snprintf(path, sizeof path, "%s/name.png", dir);
    cairo_surface_t* image = cairo_image_surface_create_from_png(path);
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
      fprintf(stderr, "cannot read %s\n", path);
      exit(1);
    }
    if (i == 12) {
      snprintf(path, sizeof path, "%s/name.jpg", dir);
      FILE* f = fopen(path, "rb");
      if (f != NULL) {
        fseek(f, 0, SEEK_END);
        long size = ftell(f);
        fseek(f, 0, SEEK_SET);
        unsigned char* data = malloc((size_t)size);
        if (fread(data, 1, (size_t)size, f) == (size_t)size) {
          cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_JPEG, data, (unsigned long)size, free,
                                      data);
        }
        fclose(f);
      }
    }
    widths[i] = cairo_image_surface_get_width(image);
    heights[i] = cairo_image_surface_get_height(image);
    patterns[i] = cairo_pattern_create_for_surface(image);
    cairo_pattern_set_filter(patterns[i], CAIRO_FILTER_GOOD);
    cairo_surface_destroy(image);
  }
}

static void set_colour(cairo_t* cr, const char* name) {
  double v = strcmp(name, "white") == 0 ? 1.0 : 0.0;
  cairo_set_source_rgb(cr, v, v, v);
}

int main(int argc, char** argv) {
  if (argc != 9) {
    fprintf(stderr, "usage: pdf_cairo_peer OPS PICTURES DPI PAPER_W PAPER_H LEFT TOP OUT\n");
    return 2;
  }
  FILE* ops = fopen(argv[1], "r");
  if (ops == NULL) return 1;
  load_pictures(argv[2]);
  double dpi = atof(argv[3]);
  double scale = 72.0 / dpi;
  cairo_surface_t* pdf =
      cairo_pdf_surface_create(argv[8], atof(argv[4]) * scale, atof(argv[5]) * scale);
  cairo_t* cr = cairo_create(pdf);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, atof(argv[6]) + 0.5, atof(argv[7]) + 0.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  char pen[16] = "black", brush[16] = "white";
  double x = 0, y = 0;
  int width = 1;
  char line[65536];
  while (fgets(line, sizeof line, ops) != NULL) {
    char word[32];
    if (sscanf(line, "%31s", word) != 1) continue;
    if (strcmp(word, "pen-width") == 0) {
      int w = atoi(line + 10);
      if (w >= 0) width = w;
    } else if (strcmp(word, "pen-color") == 0) {
      sscanf(line + 10, "%15s", pen);
    } else if (strcmp(word, "brush") == 0) {
      sscanf(line + 12, "%15s", brush);
    } else if (strcmp(word, "moveto") == 0) {
      sscanf(line + 7, "%lf %lf", &x, &y);
    } else if (strcmp(word, "lineto") == 0) {
      double to_x, to_y;
      sscanf(line + 7, "%lf %lf", &to_x, &to_y);
      if (to_x != x || to_y != y) {
        cairo_set_line_width(cr, width == 0 ? 1 : width);
        set_colour(cr, pen);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, to_x, to_y);
        cairo_stroke(cr);
      }
      x = to_x;
      y = to_y;
    } else if (strcmp(word, "polygon") == 0) {
      char* p = line + 8;
      double px, py;
      int n = 0, used;
      cairo_new_path(cr);
      while (sscanf(p, "%lf %lf%n", &px, &py, &used) == 2) {
        if (n++ == 0)
          cairo_move_to(cr, px, py);
        else
          cairo_line_to(cr, px, py);
        p += used;
      }
      cairo_close_path(cr);
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      set_colour(cr, brush);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, width == 0 ? 1 : width);
      set_colour(cr, pen);
      cairo_stroke(cr);
    } else if (strcmp(word, "stretchdraw") == 0) {
      int l, t, r, b;
      char name[32] = "";
      if (sscanf(line + 12, "%d %d %d %d %31s", &l, &t, &r, &b, name) < 4) continue;
      int i = picture_index(name);
      if (i < 0 || r <= l || b <= t) continue;
      cairo_save(cr);
      cairo_translate(cr, l - 0.5, t - 0.5);
      cairo_scale(cr, (double)(r - l) / widths[i], (double)(b - t) / heights[i]);
      cairo_set_source(cr, patterns[i]);
      cairo_rectangle(cr, 0, 0, widths[i], heights[i]);
      cairo_fill(cr);
      cairo_restore(cr);
    } else if (strcmp(word, "end-doc") == 0) {
      cairo_show_page(cr);
    }
  }
  cairo_destroy(cr);
  cairo_surface_finish(pdf);
  cairo_surface_destroy(pdf);
  fclose(ops);
  return 0;
}
